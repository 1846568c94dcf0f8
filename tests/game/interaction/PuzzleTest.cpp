/*
 * Tests two puzzles, a safe opened by pressing its button and a crank that is charged by turning.
 * Each test builds a small scene from JSON, drives it through the player or a control's value, and
 * steps time by hand. Completion events go into a journal, which is emptied each time it is taken,
 * so every check on it covers just what happened since the last one.
 */
#include "engine/render/Renderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/state/GameState.h"
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"
#include "game/interaction/puzzles/SafeInteraction.h"
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {
namespace {

class Safes : public ToolkitTest {
protected:
    // Splices the code into the scene's JSON, so that a test can also pass a malformed one. The
    // second stepped at the end matters: after a reset the safe ignores presses for that long, and
    // the tests press straight after this call.
    void StartWithCode(const std::string& code)
    {
        Start(R"({ "components": { "GameState": {} } },
                 { "name": "Safe", "template": "common/props/Safe", "position": [0, 0.8, 0.8], "components": {
                     "SafeInteraction": { "_correctCodeFlagName": "Found", "_correctCode": ")" +
              code + R"(" } } })");
        Watch(Find<SafeInteraction>().onInteractionComplete, "complete");
        Watch(Find<SafeInteraction>().onInteractionUncomplete, "uncomplete");
        StepSeconds(1);
    }

    void Press(int times = 1)
    {
        while (times--) {
            player.Reach(PositionOf("Safe/Door/Button"), Hand::Right, 0.1f);
            player.Wait(0.15f);
            // The hand has to leave the button again, or the next round would be one long touch
            // and not a new press.
            player.Reach({0, 1, 0.1f}, Hand::Right, 0.05f);
            player.Wait(0.3f);
        }
    }

    /// The digits that it shows.
    std::string Display()
    {
        // A place counts as a digit when its material's name is one character long, and other
        // places are skipped. The result therefore closes up over blank places and is empty when
        // nothing is shown.
        std::string digits;
        for (Object& place : Find("Safe/Door/Display").children())
            if (const std::string name = place.GetComponent<Renderer>()->sharedMaterial()->name(); name.size() == 1)
                digits += name;
        return digits;
    }
};

TEST_F(Safes, FailWithoutTheCodeAndOpenWithIt)
{
    StartWithCode("19274");
    // The flag "Found" is not set yet, so this press brings up the failure sign. The press after
    // the flag is set still shows nothing, because the failure is still running.
    Press();
    EXPECT_TRUE(Find("Failure").isActiveSelf());
    GameState::instance()->Set("Found", Value(true));
    Press();
    EXPECT_EQ(Display(), "");
    StepSeconds(1.5f);
    EXPECT_FALSE(Find("Failure").isActiveSelf());

    Press(2);
    EXPECT_EQ(Display(), "19");
    // Five idle seconds wipe a half-entered code, so the entry below starts again from the first
    // digit.
    StepSeconds(5);
    EXPECT_EQ(Display(), "");

    Find<SafeInteraction>().Reset();
    Press();
    EXPECT_EQ(Display(), "") << "it is deaf for a second";
    StepSeconds(1);
    // Three presses complete nothing. Two more do, and the display then reads "1927", the first
    // four digits of the code.
    Press(3);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Press(2);
    EXPECT_EQ(Display(), "1927");
    EXPECT_TRUE(Find<SafeInteraction>().isInteractionComplete());

    // Completion lapses after a while, but the success sign stays and no "uncomplete" is
    // journalled, so listeners hear of the opening alone.
    StepSeconds(5);
    EXPECT_FALSE(Find<SafeInteraction>().isInteractionComplete());
    EXPECT_TRUE(Find("Success").isActiveSelf());
    EXPECT_THAT(TakeJournal(), ElementsAre("complete"));
}

TEST_F(Safes, ABadCodeIsRejectedAndDoesNoHarm)
{
    // Both codes fail at place 2: "1" has nothing there and "1x34" has a letter. A direct Check
    // throws, while the same fault met during a press is logged, and the display keeps its first
    // digit.
    for (const char* code : {"1", "1x34"}) {
        StartWithCode(code);
        EXPECT_THROW(Find<SafeInteraction>().Check(), ContentError);
        GameState::instance()->Set("Found", Value(true));
        Press(2);
        EXPECT_EQ(Display(), "1");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no digit for place 2")));
        Quit();
    }
}

using Cranks = ToolkitTest;

TEST_F(Cranks, AreCompleteWhileTheChargeIsInRange)
{
    for (const bool locks : {true, false}) {
        Start(R"({ "name": "Dial", "components": { "PlayableDirector": { "timeline": { "duration": 10 } } } },
                 { "name": "Lamp", "active": false, "components": { "PlayableDirector": { "timeline": { "duration": 1 }, "wrapMode": "Loop" } } },
                 { "name": "Crank", "components": { "DRELK_ArtificialRotator": {}, "RotateLeverChargeInteraction": {
                     "_dialRangeDirector": "Dial", "_rangeCorrectDirector": "Lamp", "_activationRangeMin": 0.5, "_activationRangeMax": 0.8,
                     "_chargeSpeed": 0.72, "_dischargeSpeed": 0.1, "_lockInActivationRange": )" +
              std::string(locks ? "true" : "false") + "} } }");
        auto& crank = Find<RotateLeverChargeInteraction>();
        Watch(crank.onInteractionComplete, "complete");
        Watch(crank.onInteractionUncomplete, "uncomplete");

        // Turning either way charges. At a charge speed of 0.72 a degree adds about 0.01, so 30
        // degrees out and 30 back give 0.6, inside the range of 0.5 to 0.8. The dial then stands
        // at 0.6 of its 10 seconds.
        for (const float degrees : {30, 0}) {
            Find<DRELK_BaseControllable>("Crank").SetValue(degrees);
            Step(2);
        }
        EXPECT_NEAR(crank.value(), 0.6f, 0.01f);
        EXPECT_NEAR(Find<PlayableDirector>("Dial").time(), 6, 0.1);
        EXPECT_THAT(TakeJournal(), ElementsAre("complete"));

        // Two seconds of discharge at 0.1 take 0.6 down to about 0.4, below the range. The crank
        // that locks stays complete with its lamp on; the other uncompletes once.
        StepSeconds(2);
        EXPECT_EQ(crank.isInteractionComplete(), locks);
        EXPECT_EQ(Find("Lamp").isActiveSelf(), locks);
        EXPECT_EQ(TakeJournal().size(), locks ? 0 : 1);
        Quit();
    }
}

TEST_F(Cranks, ChargeOnlyByTheTurningThatTheyFeel)
{
    Start(
        R"({ "name": "Lamp", "active": false, "components": { "PlayableDirector": { "timeline": { "duration": 1 } } } },
             { "name": "Crank", "components": { "DRELK_ArtificialRotator": { "startPosition": 60 }, "RotateLeverChargeInteraction": {
                 "_rangeCorrectDirector": "Lamp", "_activationRangeMin": 0.5, "_activationRangeMax": 0.8, "_chargeSpeed": 0.72 } } })");
    // Going from 60 to 62 is 2 degrees of turning, worth 0.02. Had the starting angle counted too,
    // the charge would be about 0.62 and already in range.
    Find<DRELK_BaseControllable>("Crank").SetValue(62);
    Step(2);
    EXPECT_NEAR(Find<RotateLeverChargeInteraction>().value(), 0.02f, 0.001f)
        << "it starts turned, and was turned 2 degrees";
}

}
}
