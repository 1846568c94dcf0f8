/*
 * Clips report to a journal or act on the director that plays them, and the tests step frames and
 * compare what came out. Within one string given to Play, a clip without a start follows the one
 * before it, or begins at 0. TakeJournal hands over the entries since its last call, so where it
 * is called decides which frames a check covers.
 */
#include "ScriptTest.h"
#include "game/scripting/TimelineHelper.h"

namespace qel {
namespace {

using Clips = ScriptTest;

TEST_F(Clips, EnterOnceUpdateAndExitShortlyBeforeTheirEnd)
{
    // The second clip starts at 2 and lasts 0.0666 s, just under the exit margin of 1/15 s
    // (0.0667), so it never gets a frame to enter in and leaves no entry.
    PlayableDirector& director = Play({R"({ "type": "ProbeAsset", "start": 1 },
                                          { "type": "ProbeAsset", "duration": 0.0666 })"});
    ASSERT_TRUE(StepUntil([&] { return director.time() >= 1; }));
    EXPECT_THAT(TakeJournal(), ElementsAre("enter", "update"));

    ASSERT_TRUE(StepUntil([&] { return director.time() >= 2 - 1 / 15.0; }));
    EXPECT_THAT(TakeJournal(), ElementsAre("update", "exit"));
    StepSeconds(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Clips, HearOfPausedFramesButNotOfManualEvaluations)
{
    PlayableDirector& director = Play({R"({ "type": "ProbeAsset", "start": 1 })"});
    // Evaluate puts the head inside the clip without waking it. Only the stepped frame reports,
    // and enter waits for the first frame that plays.
    director.Pause();
    director.setTime(1.5);
    director.Evaluate();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("paused"));

    director.Resume();
    Step();
    director.Pause();
    Step();
    director.Resume();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("enter", "update", "paused", "update"));
}

TEST_F(Clips, LoopEvenInTheLongestFrames)
{
    PlayableDirector& director =
        Play({R"({ "type": "FlowControlAsset", "_type": "Loop", "start": 0.5, "duration": 0.5 })",
              R"({ "type": "ProbeAsset", "start": 0.5, "duration": 0.5 })"});
    // A round takes at least 0.5 - 1/15 = 0.43 s, so the earliest entries are near 0.5, 0.93, 1.37
    // and 1.8 s.
    while (Time::now() < 2.2)
        engine().Step(Time::kLongestFrame);
    EXPECT_LT(director.time(), 1);
    EXPECT_EQ(std::ranges::count(TakeJournal(), "enter"), 4);
}

TEST_F(Clips, PauseOnceAtTheirStartOrEnd)
{
    PlayableDirector& director = Play({R"({ "type": "FlowControlAsset", "_type": "PauseAtStart", "start": 1 },
                                          { "type": "FlowControlAsset", "_type": "PauseAtEnd" },
                                          { "type": "FlowControlAsset" })"});
    for (const double pause : {1.0, 3 - 1 / 15.0}) {
        ASSERT_TRUE(StepUntil([&] { return director.isPaused(); }));
        EXPECT_NEAR(director.time(), pause, 0.015);
        director.Resume();
    }
    StepSeconds(2);
    EXPECT_TRUE(director.isPlaying());
}

TEST_F(Clips, TheLastCheckpointOfANameIsSoughtEvenWhenStopped)
{
    // The last in list order counts, not the latest in time: 2.5 wins over 5.
    PlayableDirector& director = Play({R"({ "type": "CheckpointAsset", "_name": "Gate", "start": 5 })",
                                       R"({ "type": "CheckpointAsset", "_name": "Gate", "start": 2.5 })"});
    director.Stop();
    Find<TimelineHelper>().JumpToCheckpoint("Gate");
    EXPECT_TRUE(WasLogged("Seeking timeline Director to time 2.5 based on checkpoint Gate"));

    Find<TimelineHelper>().JumpToCheckpoint("gate");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find checkpoint with name gate in timeline Director")));
    EXPECT_EQ(director.time(), 2.5);
    EXPECT_FALSE(director.isPlaying());
}

TEST_F(Clips, MayOutliveTheirTimelineAndTheirDirector)
{
    PlayableDirector& director = Play({R"({ "type": "DelayAsset", "_delayTime": 1 })", R"({ "type": "ProbeAsset" })"});
    Step();
    director.setTimeline(nullptr);
    Step();
    // Only the component goes, so its object can still be found below.
    director.Destroy();
    StepSeconds(2);
    EXPECT_FALSE(Find("Director").GetComponent("ResumeTimeline"));
}

}
}
