/*
 * Checks when hints become due, how zones, other dialogue and the settings affect them, and how
 * timeline clips drive hints and dialogue. StartHints() adds a HintSystem, a trigger zone and a
 * movable body to the Speech scene; tests then open hints by name, move the body with Enter() and
 * let time pass. Results are read from the list of open hints, their timers and the master block.
 * The fixture's short delay times set the waits used throughout.
 */
#include "engine/data/ContentError.h"
#include "engine/data/Describe.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/scripting/TimelineHelper.h"
#include "game/text/Speech.h"
#include "game/text/hints/HintSystem.h"

namespace qel {
namespace {

class Hints : public Speech {
protected:
    Hints()
    {
        // A step waits 2 s unless it names another delay, and Medium is 4 s; `globalHintDelayTime`
        // keeps 1 s between hints. Dock counts down only inside its zone, Away only outside it,
        // and Twice names no zone and so runs anywhere. Empty has no step to play.
        Write("test/Hints", R"({ "type": "LevelHintData", "shortHintRemindTime": 2, "mediumHintRemindTime": 4,
            "longHintRemindTime": 6, "globalHintDelayTime": 1, "hint": [
            { "name": "Dock", "zoneName": ["Dock"], "dialogue": [{ "dialogueBlockName": "A" }] },
            { "name": "Away", "zoneType": "Exclude", "zoneName": ["Dock"], "dialogue": [{ "dialogueBlockName": "B" }] },
            { "name": "Twice", "dialogue": [{ "dialogueBlockName": "A" }, { "delay": "Medium", "dialogueBlockName": "Unknown" }] },
            { "name": "Empty", "dialogue": [] }] })");
    }

    void StartHints(std::string_view more = {})
    {
        // The zone is a cube of side 2, and the body with its radius of 0.2 starts 10 away from
        // it, so each test begins outside the zone.
        Start(R"(, { "name": "Hints", "components": { "HintSystem": { "_hintData": "test/Hints" } } },
                 { "name": "Zone", "components": { "BoxCollider": { "size": [2, 2, 2], "trigger": true }, "HintZone": { "_zoneName": "Dock" } } },
                 { "name": "BodyCollider", "position": [0, 0, -10],
                   "components": { "RigidBody": { "kinematic": true }, "SphereCollider": { "radius": 0.2 } } })" +
              std::string(more));
    }

    static HintSystem& hints() { return *HintSystem::instance(); }

    /// The reminder time left, or -1 if it is not open.
    static float timer(std::string_view name)
    {
        for (const HintSystem::OpenHintPtr& open : hints().openHint())
            if (open->hintData->name == name)
                return open->timer;
        return -1;
    }

    void Enter(bool inside)
    {
        // The zone learns of the body through its trigger, so frames have to pass before the
        // caller reads the result.
        Find("BodyCollider").transform().setPosition(inside ? Vec3(0) : Vec3(0, 0, -10));
        Step(2);
    }
};

TEST_F(Hints, ARemindsAfterItsDelayInItsZoneButNotWhileOtherDialoguePlays)
{
    StartHints();
    hints().HintOpen("Dock", nullptr);
    // The data has no hint of this name, so nothing is added and the list stays at one.
    hints().HintOpen("Nowhere", nullptr);
    EXPECT_EQ(hints().openHint().size(), 1u);
    // Twice the hint's delay of 2 s, so a timer that ran outside the zone would have expired.
    StepSeconds(4);
    EXPECT_EQ(timer("Dock"), 2) << "it does not count down outside its zone";

    dialogue().Play("Long", nullptr, nullptr, DialogueSystem::DialogueType::Master);
    Enter(true);
    EXPECT_THAT(hints().insideZoneList(), ElementsAre("Dock"));
    // Long lasts three seconds and is still playing after these two, so an unchanged timer is due
    // to the dialogue and no longer to the zone.
    StepSeconds(2);
    EXPECT_EQ(timer("Dock"), 2) << "no hint time passes while a story line plays";
    ASSERT_TRUE(StepUntil([] { return master().empty(); }));

    const double storyEnded = Time::now();
    ASSERT_TRUE(StepUntil([] { return master() == "A"; }));
    // The whole delay of 2 s is still to run when the story line ends, since none of it was used
    // up before.
    EXPECT_NEAR(Time::now() - storyEnded, 2, 0.05);
    EXPECT_EQ(hints().playingHint()->hintData->name, "Dock");
    ASSERT_TRUE(StepUntil([] { return master().empty(); }));
    EXPECT_FALSE(hints().IsHintOpen("Dock")) << "its one step has been heard";

    Enter(false);
    EXPECT_THAT(hints().insideZoneList(), IsEmpty());
}

TEST_F(Hints, SilencedStepsAdvanceOnTheSameScheduleAndTheGapIsKept)
{
    StartHints();
    // The value 1 silences the hints: steps still become due and advance, but no block is played.
    SetOption("HintsEnable", 1);
    hints().HintOpen("Twice", nullptr);
    hints().HintOpen("Away", nullptr);
    // Just past the 2 s at which both hints are due. Twice was opened first and takes its step, so
    // Away has to wait for the 1 s gap.
    StepSeconds(2.05f);
    EXPECT_EQ(master(), "");
    EXPECT_EQ(hints().openHint()[0]->dialogueIndex, 1);
    EXPECT_GT(timer("Away"), -1) << "the gap after the first step holds the second hint back";
    EXPECT_FALSE(hints().playingHint());

    // About 3.05 s in all: the gap ended at 3 s, and Away, which has a single step, closes once
    // that is taken.
    StepSeconds(1);
    EXPECT_FALSE(hints().IsHintOpen("Away"));
    // About 6.15 s in all. The second step of Twice has the Medium delay and is due at 2 + 4 = 6
    // s, so the gap taken by Away did not move it.
    StepSeconds(3.1f);
    EXPECT_FALSE(hints().IsHintOpen("Twice"));
}

TEST_F(Hints, AClosedHintComesBackWhereItWasForTwoSeconds)
{
    StartHints();
    Enter(true);
    hints().HintOpen("Away", nullptr);
    StepSeconds(1);
    EXPECT_EQ(timer("Away"), 2) << "it applies everywhere but in its zone";
    // Outside the Dock zone the timer runs again, so one second leaves 1 of the 2.
    Enter(false);
    StepSeconds(1);
    const float left = timer("Away");
    EXPECT_NEAR(left, 1, 0.05);

    hints().HintClose("Away");
    // One second is within the two for which a closed hint is remembered, so the timer resumes at
    // the same value. The wait of 2.5 s further down is past that limit, and the hint starts again
    // at its full 2 s.
    StepSeconds(1);
    hints().HintOpen("Away", nullptr);
    EXPECT_EQ(timer("Away"), left);
    hints().HintClose("Away");
    StepSeconds(2.5f);
    hints().HintOpen("Away", nullptr);
    EXPECT_EQ(timer("Away"), 2);

    hints().HintOpen("Empty", nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The hint \"Empty\" has no dialogue")));
    EXPECT_FALSE(hints().IsHintOpen("Empty"));
    // At run time a hint without dialogue is logged and not opened; in the content check the same
    // fault throws.
    EXPECT_THROW(FromJson<LevelHintData>(R"({ "hint": [{ "name": "Empty" }] })", "hints").Check(), ContentError);
}

TEST_F(Hints, AClipOpensHintsAndPutsThemBackOnLeaving)
{
    // The first clip covers 0.5 s to 1.5 s, and `_restoreOnExit` makes it undo its actions when it
    // is left. The second clip at 3 s has no system action and opens Twice.
    Write(
        "Timeline",
        R"({ "type": "TimelineAsset", "duration": 5, "tracks": [{ "type": "FlowControlTrack", "name": "Script", "clips": [
        { "type": "HintAsset", "start": 0.5, "duration": 1, "_systemAction": "DisableSystem", "_restoreOnExit": true,
          "_action": [{ "_hintName": "Dock", "_audioSourceObject": "./Voice" }, { "_hintAction": "Close", "_hintName": "Away" }] },
        { "type": "HintAsset", "start": 3, "_action": [{ "_hintName": "Twice" }] }] }] })");
    StartHints(R"(, { "name": "Director", "children": [{ "name": "Voice", "components": { "AudioSource": {} } }],
                  "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true } } })");
    // Has to be open before the clip starts at 0.5 s, so that closing it there and reopening it on
    // exit can both be seen.
    hints().HintOpen("Away", nullptr);

    StepSeconds(0.6f);
    EXPECT_TRUE(hints().IsHintOpen("Dock") && !hints().IsHintOpen("Away"));
    EXPECT_EQ(hints().openHint()[0]->audioSourceObject.get(), &Find("Director/Voice"));
    EXPECT_FALSE(hints().systemEnabled());

    auto& director = Find<PlayableDirector>("Director");
    const double before = director.time();
    director.setTime(0.7);
    // Setting the time alone is followed by this report of the jump. Leaving restores the hints
    // and entering applies the actions again, so the state has to come out the same.
    Find<TimelineHelper>("Director").OnJumped(before, 0.7);
    Step(2);
    EXPECT_TRUE(hints().IsHintOpen("Dock") && !hints().IsHintOpen("Away")) << "a jump within the clip enters it anew";

    // Takes the director from 0.7 s past the clip's end at 1.5 s, where Dock closes, Away reopens
    // and the system is enabled again.
    StepSeconds(1);
    EXPECT_FALSE(hints().IsHintOpen("Dock"));
    EXPECT_TRUE(hints().IsHintOpen("Away"));
    EXPECT_TRUE(hints().systemEnabled());

    // The director plays on past 3 s, where the second clip asks for a hint and finds no system.
    // It logs one error instead of failing.
    Find("Hints").Destroy();
    StepSeconds(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No HintSystem object found!")));
}

TEST_F(Hints, ADialogueClipHoldsItsDirectorUntilTheBlockIsOver)
{
    Write(
        "Timeline",
        R"({ "type": "TimelineAsset", "duration": 5, "tracks": [{ "type": "FlowControlTrack", "name": "Script", "clips": [
        { "type": "DialogueAsset", "start": 0.5, "duration": 0.2, "_dialogueblockName": ["B"], "_source": "./Voice",
          "_pauseUntilComplete": true },
        { "type": "DialogueAsset", "start": 1, "duration": 0.2, "_dialogueblockName": ["C"], "_hideSubtitleOnExit": true }] }] })");
    Start(R"(, { "name": "Director", "children": [{ "name": "Voice", "components": { "AudioSource": {} } }],
                  "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true } } })");
    StringDatabase::instance().setShowSubtitles(true);
    auto& director = Find<PlayableDirector>("Director");
    // Keeps the master busy for three seconds, so that B, which the clip queues at 0.5 s, has to
    // wait.
    dialogue().Play("Long", nullptr, Note(), DialogueSystem::DialogueType::Master);

    StepSeconds(0.6f);
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(master(), "Long") << "B waits behind the story line";
    ASSERT_TRUE(StepUntil([] { return master() == "B"; }));
    EXPECT_TRUE(Find<AudioSource>("Director/Voice").isPlaying());
    // The director was held near 0.5 s, short of C's clip at 1 s, so no master is playing at the
    // moment it resumes.
    ASSERT_TRUE(StepUntil([&] { return !director.isPaused(); }));
    EXPECT_EQ(master(), "");

    ASSERT_TRUE(StepUntil([] { return master() == "C"; }));
    // The clip lasts 0.2 s but C's sound lasts half a second. Leaving the clip therefore marks the
    // subtitle to end early while the block itself speaks on.
    StepSeconds(0.3f);
    EXPECT_EQ(master(), "C");
    EXPECT_TRUE(subtitles().currentSubtitle()->_shortcut) << "the clip's exit asked for the end of its subtitle";
}

}
}
