/*
 * Jumps move a director's head to a named clip, and the tests check what that does to running
 * clips, pauses and delays. Jump builds a TimelineAction from JSON and performs it at once, while
 * StateTriggerAsset and StartTimelineAsset jump from inside a timeline. Links nests one director
 * below another to show that each acts on its own. The last tests cover components beside a
 * director that destroy objects, change its pace or switch it off.
 */
#include "ScriptTest.h"
#include "game/scripting/TimelineAction.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

using Jumps = ScriptTest;
using Whence = JumpTargetSelector::Whence;

void Jump(PlayableDirector& director, std::string_view path, Whence whence = Whence::Start)
{
    // Doubled braces are literal ones for fmt. The position goes in as the enum's number, so the
    // values of Whence are part of the JSON format.
    const std::string json = fmt::format(
        R"({{ "_jumpTarget": {{ "_targetPointName": "{}", "_relativePosition": {} }} }})", path, int(whence));
    FromJson<TimelineAction>(json, "action").PerformAction(director);
}

TEST_F(Jumps, LandInTheFirstClipOfThatNameAndResume)
{
    // The Here at 4 is listed first and wins over the earlier one at 1. With 2 s of length it
    // gives 4, 5 and 6 for start, middle and end.
    PlayableDirector& director = Play({R"({ "type": "TimeLabelAsset", "_name": "Other" })",
                                       R"({ "type": "TimeLabelAsset", "_name": "Here", "start": 4, "duration": 2 })",
                                       R"({ "type": "TimeLabelAsset", "_name": "Here", "start": 1 })"});
    // A 9 marks a failed lookup: the head stays where the loop put it and the director stays
    // paused, so no real target may lie at 9. A path needs both track and clip and is
    // case-sensitive, but a further part such as On does no harm.
    const std::tuple<std::string, Whence, double> cases[] = {
        {"Script/Here", Whence::Start, 4},  {"Script/Here", Whence::Middle, 5},
        {"Script/Here/On", Whence::End, 6}, {"", Whence::Start, 9},
        {"Script", Whence::Start, 9},       {"script/Here", Whence::Start, 9},
    };
    for (const auto& [path, whence, time] : cases) {
        director.setTime(9);
        director.Pause();
        Jump(director, path, whence);
        EXPECT_EQ(director.time(), time) << path;
        EXPECT_EQ(director.isPlaying(), time != 9) << path;
    }
    EXPECT_TRUE(WasLogged("Couldn't find clip with path script/Here"));

    director.setTimeline(nullptr);
    Jump(director, "Script/Here");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find playable asset to look up path Script/Here")));
}

TEST_F(Jumps, RearmAClipThatTheyLeaveAndNoOther)
{
    PlayableDirector& director = Play({R"({ "type": "ProbeAsset", "_name": "Probe" })"});
    Step();
    TakeJournal();

    // Both jumps come before a step, so only the last is reported, and no frame is played outside
    // the clip: there is no second enter. A jump's entry follows the updates of its frame.
    Jump(director, "Script/Probe", Whence::End);
    Jump(director, "Script/Probe", Whence::Middle);
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("update", "jump to 0.5", "update"));

    // Here one frame is played with the head at the clip's end, so the return to 0 enters it
    // again.
    Jump(director, "Script/Probe", Whence::End);
    Step();
    Jump(director, "Script/Probe");
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("jump to 1", "enter", "update", "jump to 0"));
}

TEST_F(Jumps, AreNotUndoneByAClipThatHasItsTurnAfterThem)
{
    // The trigger, the pause and the delay all begin at 0. Once the trigger has moved the head to
    // 5, the other two must not hold the director, so a second later it is at 5 + 1 = 6.
    PlayableDirector& director = Play(
        {R"({ "type": "StateTriggerAsset", "_jumpTarget": { "_targetPointName": "Script/On" } },
                                          { "type": "TimeLabelAsset", "_name": "On", "start": 5 })",
         R"({ "type": "FlowControlAsset", "_type": "PauseAtStart" })", R"({ "type": "DelayAsset", "_delayTime": 3 })"});
    StepSeconds(1);
    EXPECT_NEAR(director.time(), 6, 0.05);
}

TEST_F(Jumps, ADelayWaitsInGameTimeAndSurvivesTheJumpThatLedToIt)
{
    PlayableDirector& director = Play({R"({ "type": "DelayAsset", "_name": "Wait", "start": 2, "_delayTime": 3 })"});
    Jump(director, "Script/Wait");
    // The delay sees 2.9 s, then a second at scale 0 that must not count, then 0.2 s: 3.1 s of
    // game time, just past its 3.
    StepSeconds(2.9f);
    Time::setScale(0);
    StepSeconds(1);
    EXPECT_TRUE(director.isPaused());

    Time::setScale(1);
    StepSeconds(0.2f);
    EXPECT_TRUE(director.isPlaying());
}

TEST_F(Jumps, ALaterOneCallsADelayOff)
{
    PlayableDirector& director = Play({R"({ "type": "DelayAsset", "_delayTime": 3 },
                                          { "type": "FlowControlAsset", "_name": "Halt", "_type": "PauseAtStart" })"});
    StepSeconds(1);
    Jump(director, "Script/Halt");
    // These 4 s go well past the end of the 3 s delay, which would resume the director that Halt
    // has paused if it were still waiting.
    StepSeconds(4);
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(director.time(), 1);
}

class Links : public ScriptTest {
protected:
    /// An object with a director that acts on a stopped one below it.
    void LoadPair(const std::string& name, const std::string& action)
    {
        WriteTimeline("Linked", {R"({ "type": "TimeLabelAsset", "_name": "Late", "start": 7 })"});
        // The timeline is named after the action, so pairs with the same action share it. The name
        // linked is resolved through the references of the director that plays it.
        WriteTimeline(action, {R"({ "type": "StartTimelineAsset", "_timeline": "linked", "_action": ")" + action +
                               R"(", "_position": { "_targetPointName": "Script/Late" } })"});
        Load(fmt::format(R"({{ "name": "{}", "components": {{ "PlayableDirector": {{
                               "timeline": "{}", "playOnEnable": true, "references": {{ "linked": "./Linked" }} }} }},
                               "children": [{{ "name": "Linked",
                                               "components": {{ "PlayableDirector": {{ "timeline": "Linked" }} }} }}] }})",
                         name, action));
    }

    PlayableDirector& LinkedTo(const std::string& name) { return Find<PlayableDirector>(name + "/Linked"); }
};

TEST_F(Links, EachDirectorMovesOrStartsItsOwn)
{
    // A and B play the same timeline and must still each move their own child. Times are compared
    // exactly, since a director started in this step has not advanced yet.
    const std::tuple<std::string, std::string, double, bool> cases[] = {
        {"A", "MovePlayHeadAndStart", 7, true},
        {"B", "MovePlayHeadAndStart", 7, true},
        {"C", "MovePlayHead", 7, false},
        {"D", "StartAtCurrentPosition", 0, true},
        {"E", "None", 0, false},
    };
    for (const auto& [name, action, time, plays] : cases)
        LoadPair(name, action);
    Step();
    for (const auto& [name, action, time, plays] : cases) {
        EXPECT_EQ(LinkedTo(name).time(), time) << name;
        EXPECT_EQ(LinkedTo(name).isPlaying(), plays) << name;
    }
}

TEST_F(Links, OneThatIsGoneIsLeftAlone)
{
    LoadPair("A", "MovePlayHeadAndStart");
    // Paused before its first step, the clip at 0 cannot act until the linked object is gone.
    Find<PlayableDirector>("A").Pause();
    LinkedTo("A").object().Destroy();
    Step();
    Find<PlayableDirector>("A").Resume();
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

using DirectorControls = ScriptTest;

TEST_F(DirectorControls, DestroyWhenPlayHasBegunAndPausesOrEnds)
{
    WriteTimeline("Timeline", {R"({ "type": "FlowControlAsset", "_type": "PauseAtEnd" })"});
    Load(R"({ "name": "Extra" }, { "name": "Scene", "components": { "PlayableDirector": { "timeline": "Timeline" },
              "DestroyOnTimelinePlayed": { "_destroy": ["Extra"], "_destroySelf": true } } })");
    // A second without Play must destroy nothing. After Play, 0.9 s is short of the pause at 1 -
    // 1/15 = 0.93 s, and the next 0.1 s passes it.
    StepSeconds(1);
    Find<PlayableDirector>().Play();
    StepSeconds(0.9f);
    EXPECT_TRUE(FindObject("Extra"));
    StepSeconds(0.1f);
    EXPECT_FALSE(FindObject("Extra") || FindObject("Scene"));
}

TEST_F(DirectorControls, ThePacerAddsToEachFrameOfPlayback)
{
    PlayableDirector& director = Play({""});
    director.object().AddComponent(*Types::Get().Named("PlayableDirectorFramePacer"));
    Step();
    const double before = director.time();
    // 72 steps make one second, and the pacer adds 1/300 s to each: 1 + 0.24 = 1.24 s. The 72
    // paused steps add nothing.
    Step(72);
    director.Pause();
    Step(72);
    EXPECT_NEAR(director.time() - before, 1 + 72 / 300.0, 1e-4);
}

using NearbyTimelines = ToolkitTest;

TEST_F(NearbyTimelines, RunOnlyWhileTheHeadIsNearOrNobodyWatches)
{
    Start(R"({ "name": "Far", "position": [0, 2, 7],
               "components": { "PlayableDirector": {}, "EnableTimelineInProximity": {} } })");
    const PlayableDirector& director = Find<PlayableDirector>();
    StepSeconds(0.6f);
    EXPECT_FALSE(director.isEnabled());

    // This brings the object from 7 m to 4 m away along the floor; the limit lies between the two.
    ASSERT_TRUE(player.WalkTo({0, 0, 3}));
    StepSeconds(0.6f);
    EXPECT_TRUE(director.isEnabled());

    // With the component off, walking back to 7 m no longer disables the director.
    Find("Far").GetComponent("EnableTimelineInProximity")->setEnabled(false);
    ASSERT_TRUE(player.WalkTo({0, 0, 0}));
    StepSeconds(0.6f);
    EXPECT_TRUE(director.isEnabled());
}

}
}
