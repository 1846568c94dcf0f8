/*
 * Checks loose props under simulated physics: things that dissolve and return home, a drawer,
 * breakable jars, a cloth, a torch and a coin tray. The Returning fixture shares one scene with a
 * table, a snap zone and a key, while the other tests each start their own. Most work by moving an
 * object or a scripted hand, letting time pass and comparing the state on both sides of a
 * threshold, so the waits and distances depend on the component settings in the JSON.
 */
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Light.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/interaction/props/InteractableObjectReset.h"
#include "support/Near.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {
namespace {

// This repeats the position of Key in the scene below, where the hand grabs it and where it is
// expected back.
constexpr Vec3 kHome(0, 1.05f, 0.5f);

class Returning : public ToolkitTest {
protected:
    void SetUp() override
    {
        // The table's top is at 0.5 + 0.5 = 1, just beneath the key. The key is black with a red
        // glow, so the screenshots can count it by red pixels with little regard to the lighting.
        Start(R"({ "name": "Table", "template": "test/Block", "position": [0, 0.5, 0.9], "scale": [2, 1, 1] },
                 { "name": "Zone", "position": [-0.5, 1.4, 0.4],
                   "components": { "SphereCollider": { "radius": 0.1, "trigger": true }, "DRELK_SnapDropZone": {} } },
                 { "name": "Key", "template": "test/Prop", "position": [0, 1.05, 0.5], "components": {
                     "MeshRenderer": { "materials": [{ "shader": "Qel/Standard", "values": { "_Color": "#000000", "_EmissionColor": "#ff0000" } }] },
                     "InteractableObjectReset": { "_resetTime": 3 } } })");
    }

    // The return is recognised by its material: while the key dissolves or reappears, its shared
    // material uses a shader other than the standard one.
    bool IsDissolving() { return Find<MeshRenderer>("Key").sharedMaterial()->shader() != Shader::Find("Qel/Standard"); }
};

TEST_F(Returning, AnObjectThrownFarAwayComesHome)
{
    player.Grab(kHome);
    player.Reach({0, 1.5f, 0.3f});
    player.Throw({0, 8, 20});
    // The reset time is 3 s: at 2.5 s the key must still be solid and at 3.5 s it must be
    // dissolving. The return takes a little over 4 s more, so it is complete at 7.5 s.
    StepSeconds(2.5f);
    EXPECT_GT(Distance(PositionOf("Key"), kHome), 20);
    EXPECT_FALSE(IsDissolving());
    StepSeconds(1);
    EXPECT_TRUE(IsDissolving());

    StepSeconds(4);
    EXPECT_THAT(PositionOf("Key"), Near(kHome, 0.01f));
    EXPECT_FALSE(IsDissolving());
    const Material& material = *Find<MeshRenderer>("Key").sharedMaterial();
    // Coming back is more than the right shader: the material must also be drawn in the opaque
    // queue again, with no keyword left over from the dissolve.
    EXPECT_EQ(material.renderQueue(), kOpaqueQueue);
    EXPECT_THAT(material.keywords(), IsEmpty());
}

TEST_F(Returning, OnlyARealKnockStartsTheCountdown)
{
    // 0.3 from home is tolerated for longer than the reset time. The next push is just 0.05, but
    // it makes 0.35 in total, so the distance counts from home and not from the last resting
    // place.
    Find("Key").transform().Translate({0.3f, 0, 0});
    StepSeconds(4);
    EXPECT_FALSE(IsDissolving());
    Find("Key").transform().Translate({0.05f, 0, 0});
    StepSeconds(4);
    EXPECT_TRUE(IsDissolving());
}

TEST_F(Returning, AnInterruptedReturnLeavesItSolid)
{
    auto& reset = Find<InteractableObjectReset>();
    reset.ResetObject();
    StepSeconds(0.5f);
    // A second reset is asked for while the first is under way, so switching the key off has to
    // clean up after both.
    reset.ResetObject();
    Find("Key").SetActive(false);
    Find("Key").SetActive(true);
    EXPECT_FALSE(IsDissolving());

    reset.ResetObject();
    player.Grab(kHome);
    EXPECT_FALSE(IsDissolving());
    player.Reach({0.5f, 1.5f, 0.3f});
    // The key is held far from home for longer than the 3 s reset time. Its height shows that it
    // stays in the hand and is not called back.
    StepSeconds(5);
    EXPECT_GT(PositionOf("Key").y, 1.4f);
}

TEST_F(Returning, TheLastZoneIsHome)
{
    player.Grab(kHome);
    player.Reach(PositionOf("Zone"));
    player.LetGo();
    // The zone is about 0.62 from the first home, well past the distance that starts a return, so
    // staying solid for 4 s means that the zone has become home.
    StepSeconds(4);
    EXPECT_FALSE(IsDissolving());

    player.Grab(PositionOf("Zone"));
    player.Reach({0, 1, -0.5f});
    player.LetGo();
    // Without this check the last one would also pass if the key had never left the zone.
    EXPECT_TRUE(Find<DRELK_SnapDropZone>().isFree());
    StepSeconds(7.5f);
    EXPECT_NE(Find<DRELK_SnapDropZone>().snappedObject(), nullptr);
}

TEST_F(Returning, ItDissolvesThroughItsMask)
{
    Screenshot::UseEyesOf(256);
    player.LookAt(kHome);
    // Coverage is compared with that of the whole key, so the limits do not depend on how large it
    // appears.
    const auto seen = [] { return Screenshot().Coverage([](Colour c) { return c.r > 0.6f && c.g < 0.3f; }); };
    const float whole = seen();
    Find<InteractableObjectReset>().ResetObject();
    // The key is partly gone after 1 s, wholly gone after 2 s and back to within 5 % of its first
    // coverage after 4.2 s.
    StepSeconds(1);
    EXPECT_GT(seen(), 0.1f * whole);
    EXPECT_LT(seen(), 0.8f * whole);
    StepSeconds(1);
    EXPECT_EQ(seen(), 0);
    StepSeconds(2.2f);
    EXPECT_NEAR(seen(), whole, 0.05f * whole);
}

using Props = ToolkitTest;

TEST_F(Props, ADrawerCarriesAndHidesWhatIsPutIntoIt)
{
    // With the slider at 0.3 the trigger of Inside reaches from x = 0.1 to 0.5, so Key, at 0.42,
    // falls into it unaided. Note has to be carried there and is let go at x = 0.22.
    Start(
        R"({ "name": "Drawer", "position": [0, 0.8, 0.5], "components": { "ArtificialSlider": { "axis": "X", "startPosition": 0.3 } },
               "children": [{ "template": "test/Block", "scale": [0.4, 0.04, 0.4] },
                 { "name": "Inside", "position": [0, 0.15, 0], "components": {
                     "BoxCollider": { "size": [0.4, 0.25, 0.4], "trigger": true }, "ContainerReparent": { "_control": "Drawer" } } }] },
             { "name": "Shelf", "children": [{ "name": "Note", "template": "test/Prop", "position": [-0.5, 0.05, 0.3] }] },
             { "name": "Key", "template": "test/Prop", "position": [0.42, 1.2, 0.62], "components": { "InteractableObjectReset": {} } })");
    Object& note = Find("Note");
    auto& drawer = Find<DRELK_BaseControllable>("Drawer");
    player.Grab(PositionOf("Note"));
    player.Reach({-0.5f, 1.4f, 0.3f});
    player.Reach(PositionOf("Inside") + Vec3(-0.08f, 0, -0.08f));
    player.LetGo();
    StepSeconds(0.5f);
    EXPECT_EQ(note.parent(), &Find("Inside"));
    EXPECT_EQ(Find("Key").parent(), &Find("Inside"));

    drawer.SetValue(0);
    Step(3);
    // Shutting the drawer hides the note but not the key, which differs by its
    // InteractableObjectReset.
    EXPECT_FALSE(note.isActiveSelf());
    EXPECT_TRUE(Find("Key").isActiveSelf());
    drawer.SetValue(0.3f);
    Step(3);
    EXPECT_TRUE(note.isActiveSelf());

    player.Grab(PositionOf("Note") + Vec3(0, 0.05f, 0));
    player.Reach({-0.5f, 1.4f, 0.3f});
    player.LetGo();
    // The note goes back to the parent it had before the drawer took it, not to the top of the
    // scene.
    EXPECT_EQ(note.parent(), &Find("Shelf"));
}

TEST_F(Props, OnlyAHardImpactSoundsAndBreaks)
{
    Start(R"({ "template": "common/audio/SoundEffects" },
             { "name": "Jar", "template": "test/Prop", "position": [2, 0.1, 2], "children": [{ "name": "Whole" }, { "name": "Shards" }],
               "components": { "RigidBody": { "gravity": false }, "CollisionResponse": {
                   "_collisionSoundEffectName": "Bell", "_unbrokenObject": "./Whole", "_brokenObject": "./Shards" } } })");
    auto& body = Find<RigidBody>("Jar");
    // The gentle impact comes first, because a broken jar stays broken. Gravity is off, so the jar
    // lands at the speed it is given: at 0.4 it covers 0.2 in half a second, more than the 0.15 it
    // starts at.
    for (const auto& [speed, breaks] : {std::pair(0.4f, false), {0.6f, true}}) {
        body.transform().setPosition({2, 0.15f, 2});
        Step(2);
        body.setVelocity({0, -speed, 0});
        StepSeconds(0.5f);
        EXPECT_EQ(SoundEffectSystem::instance()->GetChannelCountForObject(body.transform()), int(breaks));
        EXPECT_EQ(Find("Shards").isActiveSelf(), breaks);
        EXPECT_EQ(Find("Whole").isActiveSelf(), !breaks);
        EXPECT_EQ(body.isKinematic(), breaks);
    }
}

TEST_F(Props, WhatBreaksInATrackingHandLeavesItAndStaysWhereItBroke)
{
    Start(R"({ "template": "common/audio/SoundEffects" },
             { "name": "Table", "template": "test/Block", "position": [0, 0.5, 0.9] },
             { "name": "Jar", "template": "test/Prop", "position": [0, 1.05, 0.6], "children": [{ "name": "Whole" }, { "name": "Shards" }],
               "components": { "TrackingGrabAttach": {}, "CollisionResponse": {
                   "_minimumBreakVelocity": 1, "_unbrokenObject": "./Whole", "_brokenObject": "./Shards" } } })");
    player.Grab({0, 1.05f, 0.6f});
    player.Reach({0, 1.2f, 0.6f});
    // The hand drops 0.6 in 0.1 s, which is about 6 per second against a break velocity of 1, and
    // the table's top at y = 1 lies in its way.
    player.Reach({0, 0.6f, 0.6f}, Hand::Right, 0.1f);
    ASSERT_TRUE(Find("Shards").isActiveSelf());
    EXPECT_FALSE(Find<DRELK_InteractableObject>("Jar").isGrabbed());

    // The hand gave back the body that it took, which has no collider now to stop it falling.
    player.Wait(1);
    // 0.95 is just under the table's top; a jar in free fall would be far below it after a second.
    EXPECT_GT(PositionOf("Jar").y, 0.95f);
}

TEST_F(Props, AClothTakesTwoSpheresAtATime)
{
    Write("test/Ball", R"({ "type": "Template", "position": [3, 2, 3],
        "components": { "SphereCollider": { "radius": 0.1 }, "RigidBody": { "kinematic": true } } })");
    Start(
        R"({ "position": [3, 2.4, 3], "components": { "Cloth": {}, "BoxCollider": { "trigger": true }, "ClothInteraction": {} } },
             { "name": "A", "template": "test/Ball" }, { "name": "B", "template": "test/Ball" }, { "name": "C", "template": "test/Ball" })");
    // The names are read through both pointers, so this works just while both slots are filled.
    // The final check looks at the pair itself.
    const auto pushers = [&] {
        const auto& [first, second] = Find<Cloth>().spheres.at(0);
        return first->name() + second->name();
    };
    // All three balls are inside the trigger, but the pair has room for two and C has to wait.
    // When B leaves, C takes its slot and A keeps its own.
    EXPECT_EQ(pushers(), "AB");
    Find("B").transform().Translate({5, 0, 0});
    Step(3);
    EXPECT_EQ(pushers(), "AC");

    // The one that is left fills the empty slot as well, and takes both with it when it goes.
    Find("A").transform().Translate({5, 0, 0});
    Step(3);
    EXPECT_EQ(pushers(), "CC");
    Find("C").transform().Translate({5, 0, 0});
    Step(3);
    const auto& [first, second] = Find<Cloth>().spheres.at(0);
    EXPECT_FALSE(first || second);
}

TEST_F(Props, ATorchIsShortOnlyInItsSocketAndATrayHoldsCoins)
{
    // The literal needs a delimiter of its own, because "Coin(Clone)" contains a closing bracket
    // followed by a quote, which would end a plain raw string.
    Start(
        R"json({ "name": "TorchPlugTrigger", "position": [3, 1, 3], "components": { "BoxCollider": { "trigger": true } } },
             { "name": "Torch", "position": [3, 1, 3], "components": { "BoxCollider": [{}, {}], "RigidBody": { "kinematic": true },
                 "Light": { "range": 12 }, "TorchBeamColliderControl": {} } },
             { "name": "Tray", "position": [-3, 1, 3], "components": { "BoxCollider": { "trigger": true }, "ParentChildren": {} } },
             { "name": "Coin(Clone)", "template": "test/Prop", "position": [-3, 1.6, 3] })json");
    EXPECT_EQ(Find<Light>("Torch").range, 5);
    Find("Torch").transform().Translate({5, 0, 0});
    Step(2);
    EXPECT_EQ(Find<Light>("Torch").range, 12);
    EXPECT_TRUE(Find<RigidBody>("Tray/Coin(Clone)").isKinematic());
}

TEST_F(Props, ACoinTakenOffTheTrayIsLetGoLoose)
{
    Start(R"json({ "name": "Shelf", "children": [{ "name": "Tray", "position": [0, 1, 0.5],
                     "components": { "BoxCollider": { "size": [0.3, 0.1, 0.3], "trigger": true }, "ParentChildren": {} } }] },
                 { "name": "Coin(Clone)", "tag": "Coin(Clone)", "template": "test/Prop", "position": [0, 1.03, 0.5] })json");
    Object& coin = Find("Coin(Clone)");
    Step(2);
    ASSERT_EQ(coin.parent(), &Find("Shelf/Tray"));
    // The tray is moved and the coin is not, so the coin's new x shows that it travels as a child.
    Find("Shelf/Tray").transform().Translate({0.1f, 0, 0});
    Step();
    EXPECT_NEAR(coin.transform().position().x, 0.1f, 0.01f) << "carried";

    player.Grab(coin.transform().position());
    player.Reach({0.5f, 1.3f, 0.4f});
    player.LetGo();
    StepSeconds(1);
    // The coin began at the top of the scene, but on leaving it is given to the tray's parent.
    EXPECT_EQ(coin.parent(), &Find("Shelf"));
    EXPECT_FALSE(coin.GetComponent<RigidBody>()->isKinematic());
    EXPECT_LT(coin.transform().position().y, 1.2f) << "it falls";
}

}
}
