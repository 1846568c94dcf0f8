#include "game/enemies/StatueScene.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

#include <set>

namespace qel {
namespace {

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
