/*
 * Checks what goes along with the player: the pointer's beam and highlights, haptic pulses,
 * reticles, objects that follow the head or a hand, and the fade and rewind when the head enters a
 * wall. The fixture boots an empty Yard before a case runs, and cases that need objects load them
 * into it from JSON. Outcomes are read from transforms, material properties, the driver's recorded
 * pulses and the tint over the view.
 */
#include "engine/render/MeshRenderer.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/followers/Crosshair.h"
#include "game/player/hands/HapticsParameters.h"
#include "game/player/pointers/PointerAimHighlight.h"
#include "support/GameTest.h"
#include "toolkit/locomotion/HeadsetCollision.h"
#include "toolkit/pointers/DRELK_Pointer.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

// Has no behaviour of its own. Its base type is what sets the Valve apart from the Crate in the
// pointer's case, since both carry a GlowHighlighter.
struct Aimable final : Component, PointerAimHighlight {};

class Companions : public GameTest {
protected:
    Companions()
    {
        // Comes before a Load whose JSON names Aimable, which has to be a known component by then.
        Register<Aimable>();
        ShipBundle("Yard");
        Boot("Yard");
    }

    Vec3 PositionOf(std::string_view path) { return Find(path).transform().position(); }
};

TEST_F(Companions, ThePointerHighlightsAndEntersOnlyWhatAcceptsIt)
{
    Load(
        R"({ "name": "Valve", "position": [-1, 1, 4], "template": "common/scenery/Masonry", "components": { "Aimable": {}, "GlowHighlighter": {} } },
            { "name": "Crate", "position": [1, 1, 4], "template": "common/scenery/Masonry", "components": { "GlowHighlighter": {} } },
            { "name": "Beam", "active": false, "components": { "VaskStraightPointerRenderer": {}, "FlexiblePointer": {
                "enableTeleport": false, "activationButton": "Trigger", "_alternateActivationButton": "ButtonOne" } } })");
    // The beam is loaded inactive so that it can be put into the right hand, at the hand's pose,
    // before it wakes.
    auto& pointer = Find<DRELK_Pointer>("Beam");
    pointer.transform().SetParent(&PlayerRig::handObject(Hand::Right)->transform());
    pointer.transform().setPose(player.handPose());
    pointer.object().SetActive(true);
    const auto glows = [&](std::string_view path) { return Find<MeshRenderer>(path).properties.Has("_EmissionColor"); };
    int entered = 0;
    pointer.markerEntered.Add([&] { ++entered; });

    player.Aim(PositionOf("Valve"));
    EXPECT_TRUE(glows("Valve")) << "even without the beam";
    player.Press(ControllerButton::Trigger);
    player.Press(ControllerButton::One);
    // Both buttons work this pointer, so letting go of one while the other is held keeps the beam
    // on. It goes out with the release of the second, below.
    player.Release(ControllerButton::Trigger);
    EXPECT_TRUE(pointer.isPointerActive());

    player.Aim(PositionOf("Crate"));
    EXPECT_FALSE(glows("Valve") || glows("Crate"));
    // The count stays at the one entry made on the Valve: the beam was still on when it reached
    // the Crate, which has no Aimable.
    EXPECT_EQ(entered, 1);
    player.Release(ControllerButton::One);
    EXPECT_FALSE(pointer.isPointerActive());
}

TEST_F(Companions, APulseFollowsTheSizeOfItsParameter)
{
    // Full strength is 0.5, scaled from 0.2 up to 1 across the range. In 1 to 3, a value of -2
    // counts by its size and lies half way: 0.2 + 0.5 * 0.8 = 0.6, and 0.5 * 0.6 = 0.3. Values
    // outside the range are held at its ends, 0.1 and 0.5, and a range of no width gives full
    // strength.
    const struct {
        float from, to, value, strength;
    } cases[] = {{1, 3, 0, 0.1f}, {1, 3, -2, 0.3f}, {1, 3, 9, 0.5f}, {2, 2, 0, 0.5f}};
    for (const auto& [from, to, value, strength] : cases) {
        HapticsParameters{0.5f, 0.01f, 0.1f, {true, from, to, 0.2f, 1}}.Play(Hand::Left, value);
        EXPECT_NEAR(player.driver().TakePulses().at(0).strength, strength, 0.001f);
    }
}

TEST_F(Companions, ReticlesAndFollowersKeepToThePlayerOnARide)
{
    Load(R"({ "name": "Wall", "position": [10, 2, 3.5], "scale": [4, 4, 1], "components": { "BoxCollider": {} } },
            { "name": "Reticle", "components": { "Crosshair": {} } },
            { "name": "Halo", "components": { "PositionAtHeadset": { "_worldOffset": [0, 0.5, 0] } } },
            { "name": "Ring", "components": { "PositionAtTrackedObject": { "_object": "LeftController" } } },
            { "name": "Cart", "position": [10, 2, 0], "components": { "CameraTrack": {} } })");
    Step(5);
    // The cart takes the head to its own place. The wall there is centred at z 3.5 and 1 m thick,
    // so its near face, where the reticle must rest, is at z 3.
    EXPECT_THAT(PlayerRig::headset()->position(), Near(Vec3(10, 2, 0), 0.001f));
    EXPECT_THAT(PositionOf("Reticle"), Near(Vec3(10, 2, 3), 0.01f));
    EXPECT_THAT(PositionOf("Halo"), Near(Vec3(10, 2.5f, 0), 0.001f));
    EXPECT_THAT(PositionOf("Ring"), Near(player.handPose(Hand::Left).position, 0.1f));
}

TEST_F(Companions, WhoWalksWithTheStickSeesASteadyReticleAndEverySchemeInAHeadsetOne)
{
    Load(R"({ "name": "Wall", "scale": [20, 20, 0.2], "components": { "BoxCollider": {} } })");
    const Transform& head = *PlayerRig::headset();
    Transform& wall = Find("Wall").transform();
    const auto dot = [&](const char* reticle) -> const Transform& {
        const Object* found = PlayerRig::handObject(Hand::Right)->FindChild(std::string(reticle) + "/Dot");
        // A reference can't be empty, so a reticle that is missing or hidden throws its name,
        // which fails the case.
        return found && found->isActiveInHierarchy() ? found->transform() : throw std::runtime_error(reticle);
    };
    const auto offCentre = [&](const Transform& seen) {
        return Angle(seen.position() - head.position(), head.forward());
    };
    // The angle the dot fills as seen from the head, so it measures apparent size and not size in
    // metres.
    const auto across = [&](const Transform& seen) {
        return Angle(seen.TransformPoint({-32, 0, 0}) - head.position(),
                     seen.TransformPoint({32, 0, 0}) - head.position());
    };

    // The walker's reticle holds still in view as the head turns, at the depth of the wall ahead.
    EXPECT_TRUE(WasLogged("Enabled config: Touch"));
    const Transform& steady = dot("Steady reticle");
    float size = 0;
    for (const auto& [ahead, distance] : {std::pair(kForward, 3.f), {Vec3(1, 0, 1), 6.f}, {Vec3(-1, 0.3f, 1), 1.5f}}) {
        const Vec3 towards = Normalised(ahead);
        wall.setPose({head.position() + towards * distance, LookRotation(towards)});
        player.LookAt(head.position() + towards);
        EXPECT_LT(offCentre(steady), 0.1f) << "right after the turn";
        // The wall is 0.2 m thick and placed by its middle, so its face is 0.1 m nearer: 2.9 m for
        // the first, at 3.
        EXPECT_NEAR(Distance(steady.position(), head.position()), distance - 0.1f, 0.01f);
        // The first pass sets the size that the later ones must match, so a dot at 6 m has to be
        // drawn larger than one at 1.5 m to look the same.
        size = size ? size : across(steady);
        EXPECT_NEAR(across(steady), size, 0.01f) << "at " << distance << " m";
    }

    // The lagging one, for those who only teleport, comes to rest as large.
    SwitchHandAliases::instance()->OnHardwareChanged(SDK_PlayStationVRInput::Controller::Move);
    StepSeconds(2);
    EXPECT_LT(offCentre(dot("Head reticle")), 1);
    EXPECT_NEAR(across(dot("Head reticle")), size, 0.02f);

    // One reticle in each headset scheme, none at the desk.
    const auto shown = [] {
        std::string kinds;
        for (const Reticle* reticle : FindComponents<Reticle>())
            if (reticle->isActiveAndEnabled())
                kinds += dynamic_cast<const Crosshair*>(reticle) ? "steady " : "lagging ";
        return kinds;
    };
    EXPECT_EQ(shown(), "lagging ");
    SwitchHandAliases::instance()->OnHardwareChanged(SDK_PlayStationVRInput::Controller::DualShock4);
    EXPECT_EQ(shown(), "steady ");
    for (const ControllerModel model : {ControllerModel::ViveWand, ControllerModel::Index, ControllerModel::ViveCosmos,
                                        ControllerModel::ViveWave, ControllerModel::Touch, ControllerModel::Desk}) {
        player.driver().controllerModel = model;
        Step();
        EXPECT_EQ(shown(), model == ControllerModel::Desk ? "" : "steady ") << int(model);
    }
}

TEST_F(Companions, AHeadThatGoesOnFromADoorIntoTheWallIsFadedAndRewound)
{
    Load(
        R"({ "name": "Door", "tag": "IgnoreHeadsetFade", "position": [0, 1.8, 0.5], "scale": [2, 0.3, 0.2], "components": { "BoxCollider": {} } },
            { "name": "Wall", "position": [0, 1.8, 0.8], "scale": [2, 0.3, 0.4], "components": { "BoxCollider": {} } },
            { "name": "Rewind", "components": { "DRELK_PositionRewind": { "delay": 1 } } })");
    // The door fills z 0.4 to 0.6 and the wall 0.6 to 1, so the head goes from one to the other
    // without being free in between. The door's tag keeps the view clear at 0.45, and must not do
    // so once the wall is reached as well.
    player.MoveHeadTo({0, 1.7f, 0.45f}, 0.2f);
    StepSeconds(0.2f);
    EXPECT_EQ(tint().a, 0);
    player.MoveHeadTo({0, 1.7f, 0.6f}, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(tint().a, 1);

    // Outlasts the rewind's delay of 1 s, after which the player is back short of the door's near
    // face at z 0.4.
    StepSeconds(1);
    EXPECT_LT(player.feet().z, 0.35f);
    EXPECT_EQ(tint().a, 0);
}

}
}
