/*
 * Loads small scenes that put a few components on plain objects, lets simulated time pass and
 * checks what became of the objects. Most of the tests need the engine alone; the last two also
 * bring in the player, since their components react to where the player is. Many waits are set
 * around a component's own delay, so that a check falls just before or just after the change.
 */
#include "engine/physics/RigidBody.h"
#include "engine/ui/Rectangle.h"
#include "game/core/components/Annotations.h"
#include "game/core/components/CameraHelper.h"
#include "game/core/components/Switches.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

using Components = EngineTest;
using ComponentsAndPlayer = ToolkitTest;

TEST_F(Components, RemoveAndHideTheirObjects)
{
    Load(R"({ "name": "Note", "components": { "DestroyOnPlay": {} } },
            { "name": "Hidden", "components": { "RuntimeDisable": {} } },
            { "name": "Spark", "components": { "DisableTimer": { "disableTime": 1 } } },
            { "name": "Lamp", "components": { "DisableTimer": {} } })");
    EXPECT_FALSE(Find("Hidden").isActiveSelf());
    // RuntimeDisable acts once at the start, so an object that is shown again afterwards must stay
    // visible.
    Find("Hidden").SetActive(true);
    StepSeconds(0.9f);
    // Inactive objects are searched too, because a Note that was merely hidden must not pass for a
    // destroyed one.
    EXPECT_FALSE(FindObject("Note", Inactive::Include));
    EXPECT_TRUE(Find("Hidden").isActiveSelf());
    EXPECT_TRUE(Find("Spark").isActiveSelf());

    StepSeconds(0.2f);
    EXPECT_FALSE(Find("Spark").isActiveSelf());
    EXPECT_TRUE(Find("Lamp").isActiveSelf());
}

TEST_F(Components, TheMainCameraIsLookedUpEachTime)
{
    Load(R"({ "name": "Eye", "components": { "Camera": {} } })");
    // This failed lookup must not be remembered, or tagging the camera afterwards would have no
    // effect.
    EXPECT_EQ(CameraHelper::GetMainCamera(), nullptr);
    Find("Eye").setTag("MainCamera");
    EXPECT_EQ(CameraHelper::GetMainCamera(), &Find<Camera>());
}

TEST_F(Components, KeepRotationsAndSizes)
{
    // Clear ends at its parent's 90 degrees because its own local turn is removed. Match adds its
    // offset of 30 about x to the source's 90 about y. Frame becomes 10 larger than its source
    // each way, 40 by 20 giving 50 by 30. Alone has no source and keeps its size.
    Load(R"({ "name": "Source", "rotation": [0, 90, 0], "components": { "Rectangle": { "size": [40, 20] } },
              "children": [{ "name": "Clear", "rotation": [5, 6, 7], "components": { "ClearRotation": {} } }] },
            { "name": "Match", "components": { "MatchRotation": { "_source": "Source", "_offset": [30, 0, 0] } } },
            { "name": "Frame", "components": { "Rectangle": {},
                                               "RectTransformSizeTracker": { "m_trackingTransform": "Source" } } },
            { "name": "Alone", "components": { "Rectangle": { "size": [1, 2] }, "RectTransformSizeTracker": {} } })");
    Step();
    EXPECT_THAT(Find("Clear").transform().rotation(), Near(Euler(0, 90, 0)));
    EXPECT_THAT(Find("Match").transform().rotation(), Near(Euler(30, 90, 0)));
    EXPECT_EQ(Find<Rectangle>("Frame").size(), Vec2(50, 30));
    EXPECT_EQ(Find<Rectangle>("Alone").size(), Vec2(1, 2));
}

TEST_F(Components, AStillBodyKeptSquareUnderATurnedParentFallsAsleep)
{
    // Its pose comes back from the physics through the parent's turn, rounded but no less square.
    Load(R"({ "name": "Furnace", "rotation": [0, 90, 0], "children": [{ "name": "Housing", "rotation": [0, 180, 0],
              "children": [{ "name": "Cap", "components": { "RigidBody": { "gravity": false }, "BoxCollider": {},
                                                            "ClearRotation": {} } }] }] })");
    // Nothing pushes the body, as gravity is off, so a second suffices for it to sleep unless its
    // pose is written again and again.
    StepSeconds(1);
    EXPECT_TRUE(Find<RigidBody>("Cap").isSleeping());
}

TEST_F(Components, ANewChildIsNormalised)
{
    Load(R"({ "name": "Stand", "position": [1, 2, 3], "rotation": [0, 45, 0],
              "components": { "NormaliseChildMeshes": {} } },
            { "name": "Mesh", "position": [9, 9, 9], "rotation": [10, 0, 0], "scale": [2, 2, 2] })");
    Transform& mesh = Find("Mesh").transform();
    mesh.SetParent(&Find("Stand").transform());
    // The position becomes the stand's and the local scale 1, but the rotation is cleared in the
    // world: the mesh does not take on the stand's 45 degrees.
    EXPECT_THAT(mesh.position(), Near(Vec3(1, 2, 3)));
    EXPECT_THAT(mesh.rotation(), Near(Quat()));
    EXPECT_THAT(mesh.localScale(), Near(Vec3(1)));
}

TEST_F(Components, BlocksRestAtEachEndAndNeverStopTurning)
{
    Load(R"({ "name": "Up", "position": [0, 3, 0], "components": { "MoveBlock": { "moveYAmount": 2, "waitTime": 1 } } },
            { "name": "Down", "components": { "MoveBlock": { "moveYAmount": -2, "waitTime": 1 } } })");
    // Seconds since the previous row, and distance from the start. A block waits 1 second, then
    // covers 2 metres at 1 metre a second: at 2.0 seconds it is halfway, from 3.0 to 4.0 it rests
    // at the far end, at 5.0 it is halfway back and at 6.0 it is home.
    const std::pair<float, float> legs[] = {{0.9f, 0}, {1.1f, 1}, {1.5f, 2}, {1.5f, 1}, {1.5f, 0}};
    for (const auto& [seconds, travelled] : legs) {
        StepSeconds(seconds);
        EXPECT_NEAR(Find("Up").transform().position().y, 3 + travelled, 0.1f);
        EXPECT_NEAR(Find("Down").transform().position().y, -travelled, 0.1f);
    }
    // The rows add up to 6.5 seconds, and 65 degrees means 10 a second with no pause during the
    // rests.
    EXPECT_THAT(Find("Up").transform().rotation(), Near(Euler(0, 65, 0), 1));
}

TEST_F(Components, LaunchAndTumbleTheirBodies)
{
    Load(R"({ "rotation": [0, 90, 0], "components": {
              "RigidBody": { "gravity": false, "mass": 5 }, "SphereCollider": {},
              "LaunchOnAwake": { "_launchVelocity": [0, 0, 3] }, "RandomRotation": { "onStart": true, "power": 0 } } })");
    Step(2);
    // The launch velocity is given in the object's own space: 3 along z, turned by 90 degrees
    // about y, points along x. The mass of 5 does not lessen it.
    EXPECT_THAT(Find<RigidBody>().velocity(), Near(Vec3(3, 0, 0)));
    EXPECT_GT(Length(Find<RigidBody>().angularVelocity()), 0.01f);
    EXPECT_NEAR(Find<RigidBody>().angularVelocity().z, 0, 1e-3f);
}

TEST_F(Components, WindBlowsOnlyABodyThatIsInIt)
{
    Write("Leaf", R"({ "type": "Template", "components": { "RigidBody": { "gravity": false }, "SphereCollider": {},
                                                           "ParticleSystem": {}, "RigidbodyParticleWind": {} } })");
    Load(R"({ "position": [20, 0, 0], "components": { "ParticleForceField": { "radius": 5, "wind": [0, 0, 2] } } },
            { "name": "In", "template": "Leaf", "position": [20, 0, 0] },
            { "name": "Out", "template": "Leaf", "position": [40, 0, 0] })");
    StepSeconds(1);
    // The body ends at the wind's own speed of 2. Out lies 20 metres from the field's centre, far
    // past its radius of 5, and does not move.
    EXPECT_THAT(Find<RigidBody>("In").velocity(), Near(Vec3(0, 0, 2), 0.1f));
    EXPECT_THAT(Find<RigidBody>("Out").velocity(), Near(Vec3()));
}

TEST_F(Components, SayOnceWhatTheyLack)
{
    Load(R"({ "components": { "RigidbodyParticleWind": {}, "ParticleSystem": {}, "EnablePhysicsInProximity": {} } })");
    StepSeconds(1);
    // A second covers many steps, yet each component complains once. The errors are compared in
    // order.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EnablePhysicsInProximity needs a RigidBody"),
                                          HasSubstr("RigidbodyParticleWind needs a RigidBody")));
}

TEST_F(Components, ABakeKnowsWhatItExcludes)
{
    Load(R"({ "name": "Box", "components": { "BakeBBcubeProperties": { "excludeObjects": ["Rope"] } } },
            { "name": "Rope" })");
    EXPECT_TRUE(Find<BakeBBcubeProperties>().isExcluded(Find("Rope")));
    EXPECT_FALSE(Find<BakeBBcubeProperties>().isExcluded(Find("Box")));
}

TEST_F(ComponentsAndPlayer, PhysicsRunsOnlyNearTheHead)
{
    Start(R"({ "name": "Buoy", "position": [0, 2, 9], "components": {
               "RigidBody": { "gravity": false }, "SphereCollider": {}, "RandomRotation": {},
               "EnablePhysicsInProximity": { "offset": [0, 0, -2] } } })");
    const RigidBody& body = Find<RigidBody>("Buoy");
    StepSeconds(0.6f);
    EXPECT_TRUE(body.isKinematic());

    ASSERT_TRUE(player.WalkTo({0, 0, 3}));
    StepSeconds(0.6f);
    EXPECT_FALSE(body.isKinematic());
    // RandomRotation must still have its effect after the body has spent its first moments
    // kinematic.
    EXPECT_GT(Angle(body.transform().rotation(), Quat()), 0.1f);
}

TEST_F(ComponentsAndPlayer, ADoorTriggerHearsOnlyThePlayer)
{
    Write("Sill",
          R"({ "type": "Template", "components": { "BoxCollider": { "trigger": true, "size": [2, 2, 0.2] } } })");
    // The prop drops from 3 metres into the first sill, whose top is at 1, within the second that
    // follows. At 0.8 to the side it is still inside the sill's half width of 1.
    Start(R"({ "name": "Once", "template": "Sill", "position": [0, 0, 2], "components": { "DoorCloseTrigger": {} } },
             { "name": "Always", "template": "Sill", "position": [0, 0, 4],
               "components": { "DoorCloseTrigger": { "disableOnTrigger": false } } },
             { "template": "test/Prop", "position": [0.8, 3, 2] })");
    for (const std::string name : {"Once", "Always"}) {
        Watch(Find<DoorCloseTrigger>(name).triggerEnterEvent, "into " + name);
        Watch(Find<DoorCloseTrigger>(name).triggerExitEvent, "out of " + name);
    }
    StepSeconds(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    ASSERT_TRUE(player.WalkTo({0, 0, 6}));
    const std::vector<std::string> journal = TakeJournal();
    // By default the trigger switches itself off when it is entered, so Once never reports the way
    // out. Always stays on and has to report both, however often.
    EXPECT_EQ(std::ranges::count(journal, "into Once"), 1);
    EXPECT_EQ(std::ranges::count(journal, "out of Once"), 0);
    EXPECT_THAT(journal, testing::IsSupersetOf({"into Always", "out of Always"}));
}

}
}
