/*
 * Tests what colliders are told when they touch, overlap and part. A Listener on each object
 * writes down what it hears, with + for an entry, - for an exit and a t in front for triggers, and
 * HeardBy returns that list in order. The tests then change things between steps, or from within a
 * hook, and check that nothing is reported twice or wrongly.
 */
#include "PhysicsTest.h"

namespace qel {
namespace {

class Contacts : public PhysicsTest {
protected:
    Object& AddZone(std::string_view name = "Zone")
    {
        return Add(name, {}, R"("BoxCollider": { "size": [4, 4, 4], "trigger": true })");
    }
};

TEST_F(Contacts, AnImpactHasItsPointAndItsForceOnBothSides)
{
    AddFloor();
    Add("Ball", {1, 1, 2}, R"("SphereCollider": {}, "RigidBody": { "mass": 2, "gravity": false })");
    Find<RigidBody>().setVelocity({0, -5, 0});
    Step(20);

    const Collision ball = Find<Listener>("Ball").impact.value();
    EXPECT_THAT(ball.point, Near(Vec3(1, 0, 2), 0.04f));
    EXPECT_THAT(ball.ownVelocity, Near(Vec3(0, -5, 0)));
    // Stopping 2 kg at 5 m/s within one step of 1/72 s takes 2 * 5 * 72 = 720 N.
    EXPECT_THAT(ball.force(), Near(Vec3(0, 2 * 5 * 72, 0), 20));
    // The floor sees the same impact from its side, so its normal points the other way.
    EXPECT_THAT(Find<Listener>("Floor").impact->normal, Near(-kUp, 0.01f));
    EXPECT_GT(Find<Listener>("Ball").stays, 5);

    Find<RigidBody>().setVelocity({0, 5, 0});
    Step(5);
    EXPECT_THAT(HeardBy("Floor"), ElementsAre("+Ball", "-Ball"));
}

TEST_F(Contacts, WhatATriggerMeets)
{
    AddZone();
    Add("Static", {}, R"("SphereCollider": {})");
    Add("Hand", {1.5f, 0, 0}, R"("SphereCollider": {}, "RigidBody": { "kinematic": true })");
    Add("Sensor", {-2, 2, 0}, R"("SphereCollider": { "trigger": true })");
    AddCrate({0, 0, 1.8f}, R"("gravity": false)");
    Step();
    // Static is missing because neither it nor the zone has a body. Sensor has none either, but it
    // is a trigger itself, and two triggers do meet.
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("t+Hand", "t+Sensor", "t+Crate"));
    EXPECT_EQ(Find<Listener>("Crate").stays, 0);

    Step(100);
    EXPECT_TRUE(Find<RigidBody>("Crate").isSleeping());
    // The step of the entry does not count as a stay, and sleeping does not stop the count.
    EXPECT_EQ(Find<Listener>("Crate").stays, 100);

    Find<Listener>("Hand").setEnabled(false);
    Find("Zone").transform().setPosition({0, 50, 0});
    Step();
    // The zone moved and the crate did not, yet the crate hears the exit. Hand hears none, as its
    // listener is off.
    EXPECT_THAT(HeardBy("Crate"), ElementsAre("t+Zone", "t-Zone"));
    EXPECT_THAT(HeardBy("Hand"), ElementsAre("t+Zone"));
}

TEST_F(Contacts, WhatIsSwitchedOffLeavesWithoutAnExitAndEntersAnew)
{
    AddZone();
    Object& crate = AddCrate({}, R"("gravity": false)").object();
    Step();
    crate.SetActive(false);
    Step();
    crate.SetActive(true);
    Step();
    crate.Destroy();
    Step(2);
    // Neither switching off nor destroying gives an exit, so the zone hears two entries and
    // nothing else.
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("t+Crate", "t+Crate"));
}

TEST_F(Contacts, ANewParentCausesNeitherExitNorEntry)
{
    Object& drawer = AddZone();
    drawer.AddComponent<RigidBody>().setKinematic(true);
    Object& loose = Add("Loose", {1, 0, 0}, R"("SphereCollider": {})");
    RigidBody& crate = AddCrate({-1, 0, 0}, R"("gravity": false)");
    // The parent changes inside the hook, while contacts are being reported. Loose has no body of
    // its own and the crate has one, so both kinds of collider are covered.
    Find<Listener>("Zone").entered.Add([&](Collider& other) { other.transform().SetParent(&drawer.transform()); });
    Step(3);
    crate.setKinematic(true);
    Step(3);
    loose.transform().SetParent(nullptr);
    crate.transform().SetParent(nullptr);
    Step(3);
    EXPECT_THAT(HeardBy("Loose"), ElementsAre("t+Zone"));
    EXPECT_THAT(HeardBy("Crate"), ElementsAre("t+Zone"));
}

TEST_F(Contacts, AHookMaySwitchOffAndDestroyWhatIsStillToBeReported)
{
    Object& shot = Add("Shot", {}, R"("SphereCollider": {}, "RigidBody": {})");
    AddZone("First");
    AddZone("Second");
    Find<Listener>("Shot").entered.Add([&](Collider& other) {
        // Second is touched in the same step and still waiting to be reported. Once the shot's
        // collider is off, that entry must not arrive, even with a query made in between.
        shot.GetComponent<Collider>()->setEnabled(false);
        other.object().Destroy();
        Physics::Raycast({});
    });
    Step(3);
    EXPECT_THAT(HeardBy("Shot"), ElementsAre("t+First"));
}

TEST_F(Contacts, LayersAndPairsCanBeIgnoredAndRestoredWhileAtRest)
{
    // The rules look the objects up when called, since each round builds new ones.
    const std::function<void(bool)> rules[] = {
        [&](bool ignore) { Physics::IgnoreLayerCollision(kIgnoreRaycastLayer, kDefaultLayer, ignore); },
        [&](bool ignore) { Physics::IgnoreCollision(Find<Collider>("Floor"), Find<Collider>("Crate"), ignore); },
    };
    for (const auto& rule : rules) {
        AddFloor();
        AddCrate({0, 0.5f, 0}).object().setLayer(kIgnoreRaycastLayer);
        AddCrate({3, 0.5f, 0}, "", "Bystander");
        StepSeconds(1);
        rule(true);
        StepSeconds(0.2f);
        // The crate must wake up by itself when its floor is taken away. In 0.2 s it falls about
        // 0.2 m, to 0.3.
        EXPECT_LT(PositionOf("Crate").y, 0.35f);
        rule(false);
        StepSeconds(1);
        // The crate is inside the floor when the rule is lifted and has to be pushed back up. The
        // bystander's contact must go on undisturbed throughout.
        EXPECT_NEAR(PositionOf("Crate").y, 0.5f, 0.01f);
        EXPECT_THAT(HeardBy("Crate"), ElementsAre("+Floor", "-Floor", "+Floor"));
        EXPECT_THAT(HeardBy("Bystander"), ElementsAre("+Floor"));
        Quit();
    }
}

TEST_F(Contacts, TheLayerMatrixComesFromContent)
{
    // Written before anything is added, so that the settings are there when the engine first needs
    // them.
    Write("common/settings/Physics", R"({ "type": "PhysicsSettings", "ignoredLayers": { "UI": ["Default"] } })");
    AddFloor();
    RigidBody& crate = AddCrate({0, 0.5f, 0});
    StepSeconds(1);
    crate.object().setLayer(LayerNamed("UI"));
    StepSeconds(1);
    // The new layer takes effect on a crate at rest: one second of free fall would take it to
    // about -4.4.
    EXPECT_LT(PositionOf("Crate").y, -2);
}

}
}
