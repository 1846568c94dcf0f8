#include "game/enemies/health/HealthBar.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "game/enemies/statues/ThollsGame.h"
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

#include <set>

namespace qel {
namespace {

/// Six points from 8 m ahead of the player to 1 m ahead, with two poses, the second only at the first point.
std::string StatueScene(std::string_view settings, std::string_view name = "Statue")
{
    std::string points;
    for (int i = 0; i < 6; ++i)
        points += fmt::format(R"(,{{ "name": "{}", "position": [0, 0, {}], "rotation": [0, 180, 0],
                                    "components": {{ "OstrelThollPoint": {{ {} }} }} }})",
                              i, 8 - 1.4f * i, i == 0 ? R"("_thollModelIndexList": [0, 1])" : "");
    return fmt::format(R"({{ "name": "{0}", "components": {{ "OstrelTholl": {{
                              "_point": ["{0}/0", "{0}/1", "{0}/2", "{0}/3", "{0}/4", "{0}/5"],
                              "_thollModel": ["{0}/Pose 0", "{0}/Pose 1"], "_playerDeathPoint": "{0}/Death",
                              {1} }} }},
                          "children": [
                              {{ "name": "Pose 0", "components": {{ "MeshRenderer": {{ "mesh": "common/meshes/Cube" }} }} }},
                              {{ "name": "Pose 1", "components": {{ "MeshRenderer": {{ "mesh": "common/meshes/Cube" }} }} }},
                              {{ "name": "Death", "position": [2, 0, -1] }} {2} ] }})",
                       name, settings, points);
}

class Statues : public ToolkitTest {
protected:
    void StartWith(std::string_view settings)
    {
        Start(StatueScene(settings) + R"(, { "name": "Health", "components": { "HealthBar": {
                                              "_initialHitPoints": 5, "_fullHitPoints": 5, "_isPlayer": true } } })");
        statue().setAllowKill(true);
        statue().Appear();
    }

    OstrelTholl& statue() { return Find<OstrelTholl>("Statue"); }
    static int at() { return OstrelTholl::pointIndex(); }
    void LookAtIt() { player.LookAt(PositionOf("Statue/" + std::to_string(at())) + Vec3(0, 0.3f, 0)); }
    void LookAway() { player.LookAt({0, 1.6f, -5}); }
};

TEST_F(Statues, CreepOnlyWhileUnseenAndAllowedToKill)
{
    StartWith(R"("_thollAdvanceTime": 2, "_thollAdvanceStepsMin": 1, "_thollAdvanceStepsMax": 1)");

    LookAtIt();
    StepSeconds(5);
    EXPECT_EQ(at(), 0) << "watched";

    // A glance away is free; a look away costs a step at once, and then one for each two seconds unseen in all.
    LookAway();
    StepSeconds(0.08f);
    LookAtIt();
    Step();
    EXPECT_EQ(at(), 0);
    LookAway();
    StepSeconds(0.15f);
    EXPECT_EQ(at(), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(at(), 1);
    StepSeconds(0.3f);
    EXPECT_EQ(at(), 2);
    // Each advance shows it anew, so that another look away is taken a tenth of a second later.
    StepSeconds(0.15f);
    EXPECT_EQ(at(), 3);
    EXPECT_TRUE(Find("Statue/Pose 0").isActiveSelf());
    EXPECT_THAT(Find("Statue/Pose 0").transform().position(), Near(PositionOf("Statue/3")));

    statue().setAllowKill(false);
    StepSeconds(5);
    EXPECT_EQ(at(), 3) << "without leave to kill it stays";
}

TEST_F(Statues, ComeToTheLastPointOnlyOnceSeenAndThenKill)
{
    StartWith(R"("_thollAdvanceTime": 0.5, "_thollAdvanceStepsMin": 1, "_thollAdvanceStepsMax": 3,
                 "_enableFinalStepRestriction": true)");

    // Never seen: it stops two points short, however long it waits.
    LookAway();
    StepSeconds(8);
    EXPECT_EQ(at(), 3);
    EXPECT_TRUE(HealthBar::playerHealthBar()->alive());

    LookAtIt();
    StepSeconds(0.5f);
    EXPECT_EQ(at(), 3);
    LookAway();
    ASSERT_TRUE(StepUntil([] { return at() == 5; }, 5));
    Step();

    // The player stands at the death point, facing the statue, and dies.
    EXPECT_THAT(player.feet(), Near(PositionOf("Statue/Death"), 0.05f));
    const Vec3 toStatue = Horizontal(PositionOf("Statue/5") - PlayerRig::headset()->position());
    EXPECT_LT(Angle(Horizontal(PlayerRig::headset()->forward()), toStatue), 2);
    EXPECT_FALSE(HealthBar::playerHealthBar()->alive());
}

TEST_F(Statues, ShareOnePlaceOnThePathAndPoseAnew)
{
    Start(StatueScene(R"("_thollAdvanceTime": 0)", "A") + "," + StatueScene(R"("_thollAdvanceTime": 5)", "B"));
    auto& a = Find<OstrelTholl>("A");
    auto& b = Find<OstrelTholl>("B");

    // Each appearance at the first point takes either pose of its list.
    std::set<std::string> shown;
    for (int i = 0; i < 20; ++i) {
        a.Appear();
        shown.insert(Find("A/Pose 0").isActiveSelf() ? "0" : "1");
        a.Disappear();
    }
    EXPECT_EQ(shown.size(), 2);

    // With no advance time, every unseen frame is an advance.
    a.setAllowKill(true);
    a.Appear();
    player.LookAt({0, 1.6f, -5});
    Step(3);
    EXPECT_GE(OstrelTholl::pointIndex(), 3);
    EXPECT_TRUE(b.canSwitchPath() == (OstrelTholl::pointIndex() < 4));

    b.Reset();
    EXPECT_EQ(OstrelTholl::pointIndex(), 0);
    EXPECT_TRUE(a.canSwitchPath());
}

}
}

namespace qel {
namespace {

using StatueGames = ToolkitTest;

TEST_F(StatueGames, OpenTheLiftOnlyOnceTheGeneratorHasStunnedTheStatues)
{
    const auto crank = [](std::string_view name) {
        return fmt::format(
            R"({{ "name": "{0} lamp", "active": false, "components": {{ "PlayableDirector": {{ "timeline": {{ "duration": 1 }}, "wrapMode": "Hold" }} }} }},
                             {{ "name": "{0}", "components": {{ "RotateLeverChargeInteraction": {{
                                 "_rangeCorrectDirector": "{0} lamp", "_activationRangeMin": 0.9, "_activationRangeMax": 1 }} }} }})",
            name);
    };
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
    EXPECT_TRUE(game.lockout());
    press();
    EXPECT_FALSE(Find("Section 0").isActiveSelf()) << "the generator is resetting";

    // Once the reset time has passed in a wait, a stun puts the statue's lights out, and the section moves on.
    ASSERT_TRUE(StepUntil([&] { return !game.lockout(); }, 3));
    EXPECT_EQ(game.sectionsCompleted(), 1);
    Step();
    EXPECT_FALSE(statue.lightsOn());
    EXPECT_TRUE(StepUntil([&] { return statue.lightsOn(); }, 2));

    press();
    EXPECT_TRUE(Find("Section 1").isActiveSelf());
    EXPECT_TRUE(game.gameCompleted());
    EXPECT_FALSE(statue.allowKill());
    ASSERT_TRUE(StepUntil([&] { return Find("Won").isActiveSelf(); }, 5));
    EXPECT_FALSE(Find("Game").isActiveSelf());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gameobject destroyed!")));
}

}
}
