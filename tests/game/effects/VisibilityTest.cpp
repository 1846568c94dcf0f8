/*
 * Builds small scenes from JSON and checks what is switched on or off as the player moves:
 * renderers behind a portal, the camera's far plane, occlusion of chosen renderers, distant
 * timelines and the two sides of a doorway. Tests walk the player, move the head or raise a
 * teleport event, and then read the flags back. The doorway tests share one scene, started by
 * their fixture. Some changes are there at once, while others, such as the removal of the camera's
 * initialiser, are looked for after a step.
 */
#include "engine/render/Camera.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/Renderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "game/effects/portals/StencilBufferInitialise.h"
#include "game/effects/visibility/QuestOcclusionPortal.h"
#include "game/player/teleport/FlexibleTeleporter.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

using Visibility = ToolkitTest;

// Both renderers hang under "Behind", which is in the opening and the closing list alike. "Off"
// starts disabled, so opening must bring back just what was on before, not everything below the
// listed object.
TEST_F(Visibility, AClosedPortalTakesOnlyTheRenderersThatWereOnAtTheStart)
{
    // No game state and no checkpoint: none is current, so nothing starts switched off.
    Start(R"({ "name": "Portal", "components": { "OcclusionPortal": {}, "QuestOcclusionPortal": {
                 "objsToEnableOnOpen": ["Behind"], "objsToDisableOnClose": ["Behind"], "disableRenderersOnStart": true } } },
             { "name": "Behind", "children": [{ "name": "On", "template": "test/Block" },
                 { "name": "Off", "template": "test/Block", "components": { "MeshRenderer": { "enabled": false } } }] })");
    auto& portal = Find<QuestOcclusionPortal>("Portal");
    const Renderer& on = Find<Renderer>("Behind/On");
    const Renderer& off = Find<Renderer>("Behind/Off");
    EXPECT_TRUE(on.isEnabled());

    portal.ClosePortal();
    EXPECT_FALSE(Find<OcclusionPortal>("Portal").isOpen);
    EXPECT_FALSE(on.isEnabled());
    portal.OpenPortal();
    EXPECT_TRUE(Find<OcclusionPortal>("Portal").isOpen);
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
}

// The outer volume covers z from 2 to 8 and the inner one z from 4.25 to 5.75. The walk through 3,
// 5, 7 and 10 thus goes into the outer, into both, back to the outer alone and out again.
TEST_F(Visibility, NestedDrawDistanceVolumesEachPutBackWhatTheyFound)
{
    Start(
        R"({ "name": "Outer", "position": [0, 1, 5], "components": { "BoxCollider": { "size": [4, 4, 6], "trigger": true },
                 "DrawDistanceVolume": { "farClipPlaneInVolume": 50, "farClipPlaneOutVolume": 120 } } },
             { "name": "Inner", "position": [0, 1, 5], "components": { "BoxCollider": { "size": [4, 4, 1.5], "trigger": true },
                 "DrawDistanceVolume": { "farClipPlaneInVolume": 20 } } })");
    // Read before the walk, while no volume has changed it. The last check expects this value,
    // although the outer volume names 120 for outside.
    const float usual = Camera::Main()->farClip;
    ASSERT_TRUE(player.WalkTo({0, 0, 3}));
    EXPECT_EQ(Camera::Main()->farClip, 50);
    ASSERT_TRUE(player.WalkTo({0, 0, 5}));
    EXPECT_EQ(Camera::Main()->farClip, 20);
    ASSERT_TRUE(player.WalkTo({0, 0, 7}));
    EXPECT_EQ(Camera::Main()->farClip, 50);
    ASSERT_TRUE(player.WalkTo({0, 0, 10}));
    EXPECT_EQ(Camera::Main()->farClip, usual);
}

// The volume covers z from 2 to 4. "Far" stands well outside it at z = 20 and is affected because
// the trigger lists it by name. Leaving must allow occlusion again.
TEST_F(Visibility, WhileThePlayerIsInADynamicOcclusionVolumeItsRenderersCannotBeHidden)
{
    Start(R"({ "name": "Far", "template": "test/Block", "position": [0, 1, 20] },
             { "name": "Volume", "position": [0, 1, 3], "components": { "BoxCollider": { "size": [4, 4, 2], "trigger": true },
                 "DynamicOcclusionTrigger": { "renderers": ["Far"] } } })");
    const Renderer& far = Find<Renderer>("Far");
    ASSERT_TRUE(player.WalkTo({0, 0, 3}));
    EXPECT_FALSE(far.allowsOcclusion);
    ASSERT_TRUE(player.WalkTo({0, 0, 6}));
    EXPECT_TRUE(far.allowsOcclusion);
}

TEST_F(Visibility, FarTimelinesArePausedAndNearOnesResumeAtTheNextCheck)
{
    // The target is the parent "Works", while the director sits on its child. The timeline loops,
    // so it cannot simply run out during the test.
    Start(R"({ "name": "Works", "position": [0, 0, 20], "children": [{ "name": "Engine",
                 "components": { "PlayableDirector": { "timeline": { "duration": 5 }, "wrapMode": "Loop", "playOnEnable": true } } }] },
             { "name": "Watcher", "components": { "ProximityEnable": { "targets": ["Works"], "testInterval": 0.5 } } })");
    const PlayableDirector& engine = Find<PlayableDirector>("Works/Engine");
    // Long enough for two checks at an interval of 0.5 s.
    StepSeconds(1.2f);
    EXPECT_TRUE(engine.isPaused());

    Find("Works").transform().setPosition({0, 0, 4});
    // Moving the object resumes nothing by itself; a little over one interval makes sure that a
    // check has come round.
    StepSeconds(0.55f);
    EXPECT_TRUE(engine.isPlaying());
}

/// A doorway at z = 3 that faces +z, with its window.
class Switching : public ToolkitTest {
protected:
    void SetUp() override
    {
        // The doorway's box covers x from -0.5 to 0.5 and z from 3 to 4, right behind the window.
        // "Dark" and "Inside" begin inactive, so each pair starts in its outside state.
        Start(R"({ "name": "Window", "position": [0, 1.5, 3], "rotation": [90, 0, 0] },
            { "name": "Lit" }, { "name": "Dark", "active": false }, { "name": "Outside" }, { "name": "Inside", "active": false },
            { "name": "Doorway", "position": [0, 1.5, 3.5], "components": {
                "BoxCollider": { "size": [1, 2, 1], "trigger": true },
                "PortalSwitcher": { "_outsideEnable": ["Outside"], "_insideEnable": ["Inside"], "_visibilityEnable": ["Lit"],
                    "_visibilityDisable": ["Dark"], "_portalObject": "Window" } } })");
    }

    // Raises the event with a target and moves nobody itself. The switcher answers during the
    // call, so tests may read insidePortal without a step.
    static void TeleportTowards(Vec3 target) { FlexibleTeleporter::OnPlayerControlledTeleport->Raise(target); }

    PortalSwitcher& portal() { return Find<PortalSwitcher>("Doorway"); }
    static bool CameraHasInitialiser() { return Camera::Main()->GetComponent<StencilBufferInitialise>() != nullptr; }
};

TEST_F(Switching, TheWindowSetsFollowTheHeadAndGiveWayInside)
{
    EXPECT_TRUE(Find("Lit").isActiveSelf());
    EXPECT_FALSE(Find("Dark").isActiveSelf());
    // Past the window, which stands at z = 3, so the two visibility sets change places.
    player.MoveHeadTo({0, 1.6f, 4});
    EXPECT_FALSE(Find("Lit").isActiveSelf());
    EXPECT_TRUE(Find("Dark").isActiveSelf());
    player.MoveHeadTo({0, 1.6f, 0});
    EXPECT_TRUE(Find("Lit").isActiveSelf());

    // The head was last put at z = 0, where "Lit" would be on. Being inside has to override that.
    TeleportTowards({0, 0, 6});
    Step();
    EXPECT_TRUE(portal().insidePortal());
    EXPECT_FALSE(Find("Lit").isActiveSelf()) << "inside, as if the window faced away";
    EXPECT_TRUE(Find("Dark").isActiveSelf());
}

TEST_F(Switching, ATeleportCountsOnlyWhenItsRayPassesTheDoorway)
{
    // Seen from the origin, the line to this target is at x = 1.5 when it reaches z = 3 and at x =
    // 2 by z = 4, outside the half metre that the doorway has on either side. The line to (0, 0,
    // 6) goes straight through.
    TeleportTowards({4, 0, 8});
    EXPECT_FALSE(portal().insidePortal()) << "beyond the doorway, but past its side";

    TeleportTowards({0, 0, 6});
    EXPECT_TRUE(portal().insidePortal());
    EXPECT_FALSE(Find("Outside").isActiveSelf());
    EXPECT_TRUE(Find("Inside").isActiveSelf());
    EXPECT_TRUE(CameraHasInitialiser());
    // A second teleport while already inside must not add another initialiser to the camera.
    TeleportTowards({0, 0, 6});
    EXPECT_EQ(Camera::Main()->object().GetComponents<StencilBufferInitialise>().size(), 1) << "never two";

    portal().Reset();
    EXPECT_FALSE(portal().insidePortal());
    EXPECT_TRUE(Find("Outside").isActiveSelf());
    EXPECT_FALSE(Find("Inside").isActiveSelf());
    // Reset puts the object sets back at once, but the initialiser is expected to be gone after a
    // step.
    Step();
    EXPECT_FALSE(CameraHasInitialiser());
}

// The initialiser is a component of the camera, not of the doorway, so it would outlive the
// doorway if the switcher did not remove it.
TEST_F(Switching, ADestroyedDoorwayTakesItsInitialiserWithIt)
{
    TeleportTowards({0, 0, 6});
    ASSERT_TRUE(CameraHasInitialiser());
    Find("Doorway").Destroy();
    Step();
    EXPECT_FALSE(CameraHasInitialiser());
}

TEST_F(Visibility, ALevelThatBeginsInsideGivesTheCameraItsInitialiserWhileItIsOn)
{
    Start(R"({ "name": "Begin inside", "components": { "PortalInitialInside": {} } })");
    // Counts the components instead of looking for one, so that a duplicate would fail the test
    // too.
    const auto initialisers = [] { return Camera::Main()->object().GetComponents<StencilBufferInitialise>().size(); };
    EXPECT_EQ(initialisers(), 1);
    Find<PortalInitialInside>("Begin inside").setEnabled(false);
    Step();
    EXPECT_EQ(initialisers(), 0);
}

}
}
