/*
 * Plays a two-section statue game from first blackout to win by setting lever values directly. The
 * button does nothing until the crank has charged the generator and its reset time has passed.
 * Only then are the statues stunned and a section counted, and the press after the last section
 * ends the game.
 */
#include "game/enemies/StatueScene.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"
#include "game/minigames/ThollsGame.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

using StatueGames = ToolkitTest;

TEST_F(StatueGames, OpenTheLiftOnlyOnceTheGeneratorHasStunnedTheStatues)
{
    // Builds a lever with its lamp. The lever counts as worked between 0.9 and 1, and the doubled
    // braces are how fmt writes a single one.
    const auto crank = [](std::string_view name) {
        return fmt::format(
            R"({{ "name": "{0} lamp", "active": false, "components": {{ "PlayableDirector": {{ "timeline": {{ "duration": 1 }}, "wrapMode": "Hold" }} }} }},
                             {{ "name": "{0}", "components": {{ "RotateLeverChargeInteraction": {{
                                 "_rangeCorrectDirector": "{0} lamp", "_activationRangeMin": 0.9, "_activationRangeMax": 1 }} }} }})",
            name);
    };
    // An advance time of 100 keeps the statue from moving on during the test, and equal least and
    // greatest appear times take chance out of the wait.
    Start(StatueScene(R"("_thollAdvanceTime": 100)") + "," + crank("Crank") + "," + crank("Button") + R"(,
        { "name": "Section 0", "active": false }, { "name": "Section 1", "active": false }, { "name": "Won", "active": false },
        { "name": "Game", "components": { "StickControl": {}, "ThollsGame": {
            "_chargeDialInteraction": "Crank", "_liftButtonInteraction": "Button", "_rotateLeverChargeInteraction": "Crank",
            "_thollPath": ["Statue"], "_thollStunTime": 1, "_thollAppearTimeMin": 1, "_thollAppearTimeMax": 1,
            "_redHerringCountMax": 0, "_completeGameEnable": ["Won"],
            "_section": [{ "_sectionEnable": "Section 0", "_switchResetTime": 0.5 }, { "_sectionEnable": "Section 1", "_switchResetTime": 0.5 }] } } })");
    auto& game = Find<ThollsGame>();
    auto& statue = Find<OstrelTholl>();
    const auto press = [&] {
        // The lever goes out of its range and back in, with a step for each, so every call is a
        // fresh press even if it was left at 0.95.
        Find<RotateLeverChargeInteraction>("Button").setValue(0);
        Step();
        Find<RotateLeverChargeInteraction>("Button").setValue(0.95f);
        Step();
    };

    // The first wait, and then a blackout that brings the statue in.
    StepSeconds(2.5f);
    EXPECT_TRUE(statue.visible());
    EXPECT_TRUE(statue.allowKill());

    press();
    EXPECT_FALSE(Find("Section 0").isActiveSelf()) << "the generator is not charged";

    Find<RotateLeverChargeInteraction>("Crank").setValue(0.95f);
    Step();
    // Charging starts the lockout at once, so the press that follows meets a charged but resetting
    // generator.
    EXPECT_TRUE(game.lockout());
    press();
    EXPECT_FALSE(Find("Section 0").isActiveSelf()) << "the generator is resetting";

    // Once the reset time has passed in a wait, a stun puts the statue's lights out, and the section moves on.
    ASSERT_TRUE(StepUntil([&] { return !game.lockout(); }, 3));
    EXPECT_EQ(game.sectionsCompleted(), 1);
    Step();
    EXPECT_FALSE(statue.lightsOn());
    // The stun lasts one second, so the lights must return within two.
    EXPECT_TRUE(StepUntil([&] { return statue.lightsOn(); }, 2));

    press();
    EXPECT_TRUE(Find("Section 1").isActiveSelf());
    EXPECT_TRUE(game.gameCompleted());
    // With the game completed the statue can no longer kill, even though its lights are on again.
    EXPECT_FALSE(statue.allowKill());
    // The win comes some time after the completing press, and the game then switches its own
    // object off.
    ASSERT_TRUE(StepUntil([&] { return Find("Won").isActiveSelf(); }, 5));
    EXPECT_FALSE(Find("Game").isActiveSelf());
    // Exactly one error belongs to this ending, so a second one of whatever kind would fail the
    // test.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gameobject destroyed!")));
}

}
}
