/*
 * Checks the doorway between the harbour's quay and the chart room, both by the state it keeps and
 * by what each eye sees. The fixture boots the level and places points in the doorway's own space,
 * so z below 0 is the quay and z above 0 the room. The picture tests take one screenshot as the
 * game draws it and another with something switched off, then compare the same world point in
 * both. The others walk, teleport or jump the player across the threshold and read the portal, the
 * body physics and the camera. A change to the scene needs a step before it can be seen in a
 * screenshot.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "game/effects/portals/StencilBufferInitialise.h"
#include "game/player/VaskBodyPhysics.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {
namespace {

// Every picture is compared for both eyes, since a mask could be right in one view and wrong in
// the other.
constexpr std::array kEyes = {Side::Left, Side::Right};

bool Differs(Colour a, Colour b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.08f;
}

/// The harbour's doorway. Its own space has x along the wall, y up from the quay and z into the chart room, whose
/// floor is 1.2 m up.
class Doorway : public GameTest {
protected:
    Doorway()
    {
        Boot("Harbour");
        Screenshot::UseEyesOf(128);
    }

    Vec3 At(Vec3 local) { return Find("Sea door").transform().TransformPoint(local); }

    /// Sets the player down there, looking at the place.
    void Stand(Vec3 feet, Vec3 target)
    {
        // The feet are put 0.1 m above the floor, and the 0.3 s that follows gives the body time
        // to settle before the head is turned.
        StageCheckpoint::MovePlayerToPosition(At(feet) + kUp * 0.1f, Quat(), false, false);
        StepSeconds(0.3f);
        Look(target);
    }

    void Look(Vec3 target)
    {
        player.LookAt(At(target));
        Step();
    }

    void OpenDoors()
    {
        // The doors are hinged as mirror images, so they open with opposite signs. The wait lets
        // the room and the portal respond before a test looks at them.
        leftDoor().SetValue(-90);
        Find<DRELK_ArtificialRotator>("Sea door/Right door").SetValue(90);
        StepSeconds(0.2f);
    }

    /// As the eyes would see it if the chart room were not there at all.
    Screenshot WithoutRoom()
    {
        Object& room = Find("Sea door/Chart room");
        room.SetActive(false);
        Step();
        // The picture is taken as the object is constructed, so it has to stand between the two
        // switches. The steps on either side let each switch take effect, and the room is back on
        // when the caller goes on.
        Screenshot shot;
        room.SetActive(true);
        Step();
        return shot;
    }

    /// From the landing, through the open doors, to the middle of the room.
    void WalkIn()
    {
        Stand({0, 1.2f, -0.9f}, {0, 2.4f, 0});
        ASSERT_TRUE(player.WalkTo(At({0, 1.2f, 5})));
        ASSERT_TRUE(portal().insidePortal());
    }

    DRELK_ArtificialRotator& leftDoor() { return Find<DRELK_ArtificialRotator>("Sea door/Left door"); }
    PortalSwitcher& portal() { return Find<PortalSwitcher>("Sea door/Threshold"); }
    Object& room() { return Find("Sea door/Chart room"); }
    // The component is on the main camera only while the player is inside, so its presence serves
    // as a sign of that state.
    static bool CameraHasInitialiser() { return Camera::Main()->GetComponent<StencilBufferInitialise>() != nullptr; }
};

TEST_F(Doorway, FromOutsideTheRoomIsSeenOnlyThroughTheOpenDoors)
{
    Stand({0, 0, -5}, {0, 2.4f, 0});
    const Vec3 doorway = At({0, 2.2f, 0});
    const Screenshot closed;
    // While both doors are shut the room is switched off altogether, not merely hidden.
    EXPECT_FALSE(room().isActiveInHierarchy());

    OpenDoors();
    const Screenshot open;
    const Screenshot bare = WithoutRoom();
    for (const Side eye : kEyes) {
        EXPECT_TRUE(Differs(open.AtPoint(doorway, eye), bare.AtPoint(doorway, eye))) << "the room shows in the doorway";
        EXPECT_TRUE(Differs(open.AtPoint(doorway, eye), closed.AtPoint(doorway, eye)));
    }

    // Past the end of the wall, where the room lies but cannot be seen.
    Stand({-6, 0, -6}, {-3, 2.4f, 3});
    const Vec3 beyond = At({-5.5f, 2.5f, 2});
    const Screenshot side;
    const Screenshot sideBare = WithoutRoom();
    // A control: with the Hider off the room must show at the same point. Otherwise the match
    // above could just mean that the point misses the room.
    Find("Sea door/Hider").SetActive(false);
    Step();
    const Screenshot unmasked;
    for (const Side eye : kEyes) {
        EXPECT_THAT(side.AtPoint(beyond, eye), Near(sideBare.AtPoint(beyond, eye), 0.02f));
        EXPECT_TRUE(Differs(unmasked.AtPoint(beyond, eye), sideBare.AtPoint(beyond, eye)))
            << "or the test shows nothing";
    }
}

TEST_F(Doorway, FromInsideTheQuayIsSeenOnlyThroughTheDoors)
{
    // Once walked in, and once with the level begun at the checkpoint in the chart room.
    for (const bool begunInside : {false, true}) {
        SCOPED_TRACE(begunInside ? "begun inside" : "walked in");
        if (begunInside) {
            Travel("Harbour", "Return");
            // Asked before any door is opened or any step walked, so the portal must have worked
            // out the side from where the player began.
            EXPECT_TRUE(portal().insidePortal());
            EXPECT_TRUE(CameraHasInitialiser());
            OpenDoors();
            ASSERT_TRUE(player.WalkTo(At({0, 1.2f, 5})));
        } else {
            OpenDoors();
            WalkIn();
        }
        Look({0, 2.4f, 0});
        const Vec3 doorway = At({0, 2.2f, 0});
        // The opening is 1.8 m wide and so ends at x -0.9. A point at -2 lies on the wall beside
        // it, just inside the room.
        const Vec3 wallBeside = At({-2, 2.4f, 0.2f});
        const Screenshot inside;
        const Screenshot bare = WithoutRoom();
        for (const Side eye : kEyes) {
            // Taking the room away must change nothing in the doorway, where the quay is seen, but
            // must change the wall beside it, which belongs to the room.
            EXPECT_THAT(inside.AtPoint(doorway, eye), Near(bare.AtPoint(doorway, eye), 0.02f)) << "the quay";
            EXPECT_TRUE(Differs(inside.AtPoint(wallBeside, eye), bare.AtPoint(wallBeside, eye)))
                << "the room's own wall";
        }
        EXPECT_TRUE(Find<Renderer>("Portal overlay").isEnabled());
    }

    // With the doorway out of sight the overlay is not drawn, and the room is whole.
    Look({-4, 2.4f, 9});
    EXPECT_FALSE(Find<Renderer>("Portal overlay").isEnabled());
    const Vec3 chart = At({-2.075f, 2.7f, 12.15f});
    const Screenshot away;
    const Screenshot awayBare = WithoutRoom();
    for (const Side eye : kEyes)
        EXPECT_TRUE(Differs(away.AtPoint(chart, eye), awayBare.AtPoint(chart, eye)));
}

TEST_F(Doorway, FromInsideTheRoomsWallsKeepTheOutsideFromBeingDrawnButNotThroughTheDoors)
{
    Travel("Harbour", "Return");
    OpenDoors();
    ASSERT_TRUE(player.WalkTo(At({0, 1.2f, 2})));
    Object& occluders = Find("Sea door/Occluders");
    ASSERT_TRUE(occluders.isActiveSelf());
    // Runs the given callable with the occluders off and puts them back before returning. The
    // result is held by value, so it is fixed before they return.
    const auto withoutOccluders = [&](const auto& take) {
        occluders.SetActive(false);
        Step();
        auto taken = take();
        occluders.SetActive(true);
        Step();
        return taken;
    };

    // Through the open doors the quay is drawn as it would be without them.
    Look({0, 2.4f, 0});
    const Screenshot out;
    const Screenshot outUnoccluded = withoutOccluders([] { return Screenshot(); });
    for (const Side eye : kEyes) {
        int differing = 0;
        // Points a tenth of a metre apart over the opening, 1.8 m wide and 2.4 m high.
        for (int column = 0; column < 18; ++column)
            for (int row = 0; row < 24; ++row) {
                // Each point is the middle of a 0.1 m cell: x runs from -0.85 to 0.85 and y from
                // 1.25 to 3.55, which makes 432 points for each eye. Two may differ, which leaves
                // room for stray pixels at edges.
                const Vec3 seen = At({-0.85f + 0.1f * float(column), 1.25f + 0.1f * float(row), 0});
                differing += Differs(out.AtPoint(seen, eye), outUnoccluded.AtPoint(seen, eye));
            }
        EXPECT_LE(differing, 2);
    }

    // Facing the wall on the sea's side, what stands on the quay behind it is not drawn.
    Look({-7, 2.4f, 5});
    // The screenshot comes first so that the last frame is one drawn with the present view and
    // occluders; the comma then yields that frame's count.
    const auto calls = [] { return (Screenshot(), Graphics::Get().lastFrame().views.calls); };
    // At least a quarter of the calls must be saved: of 400 without occluders, fewer than 300 may
    // remain. The two arguments may be evaluated in either order, because withoutOccluders
    // restores what it changed.
    EXPECT_LT(calls(), withoutOccluders(calls) * 3 / 4);
}

TEST_F(Doorway, ThePlayerOpensADoorWalksInAndComesBackOut)
{
    Stand({0, 0, -4.5f}, {0, 2.4f, 0});
    // Only the left door will be opened, so the player keeps to x -0.45, the middle of the left
    // half of the opening.
    ASSERT_TRUE(player.WalkTo(At({-0.45f, 1.2f, -0.9f})));
    const Transform& door = leftDoor().transform();
    // The ring is given in the door's own space and must be found before the door turns. The hand
    // then swings about the door's origin, which is the hinge.
    const Vec3 ring = door.TransformPoint({0.76f, 1.05f, -0.08f});
    player.Grab(ring, Hand::Left);
    player.Turn(door.position(), kUp, -85, Hand::Left, 1);
    player.LetGo(Hand::Left);
    // The hand travels 85 degrees, and the door must follow it for more than 60.
    ASSERT_LT(leftDoor().GetValue(), -60);
    EXPECT_TRUE(room().isActiveInHierarchy());

    ASSERT_TRUE(player.WalkTo(At({-0.45f, 1.2f, 4})));
    EXPECT_TRUE(portal().insidePortal());
    EXPECT_TRUE(FindComponent<VaskBodyPhysics>()->insideKorvel());
    EXPECT_TRUE(CameraHasInitialiser());
    EXPECT_FALSE(Find("Sea door/Hider").isActiveSelf());
    leftDoor().SetValue(0);
    StepSeconds(0.2f);
    EXPECT_TRUE(room().isActiveInHierarchy()) << "the doors shut behind a player inside";
    leftDoor().SetValue(-90);

    ASSERT_TRUE(player.WalkTo(At({-0.45f, 1.2f, -0.9f})));
    EXPECT_FALSE(portal().insidePortal());
    EXPECT_FALSE(FindComponent<VaskBodyPhysics>()->insideKorvel());
    EXPECT_FALSE(CameraHasInitialiser());
    EXPECT_TRUE(room().isActiveInHierarchy()) << "while the door stands open";

    ASSERT_TRUE(player.WalkTo(At({0, 0, -5})));
    // The test does not shut the door itself. It was last set to -90, so it has to swing closed by
    // itself once the player is away, and the room goes off with it.
    StepSeconds(0.7f);
    EXPECT_NEAR(leftDoor().GetValue(), 0, 1);
    EXPECT_FALSE(room().isActiveInHierarchy());
}

TEST_F(Doorway, ThePlayerTeleportsInAndOut)
{
    OpenDoors();
    Stand({0, 1.2f, -0.9f}, {0, 2, 3});
    player.TeleportTo(At({0, 1.2f, 4}));
    StepSeconds(0.5f);
    // Confirms that the teleport landed. If it had been refused, the state checked below would say
    // nothing about crossing the threshold.
    ASSERT_NEAR(Distance(player.feet(), At({0, 1.2f, 4})), 0, 0.1f);
    EXPECT_TRUE(portal().insidePortal());
    EXPECT_TRUE(CameraHasInitialiser());

    player.LookAt(At({0, 1.5f, -2}));
    player.TeleportTo(At({0, 1.2f, -0.8f}));
    StepSeconds(0.5f);
    ASSERT_NEAR(Distance(player.feet(), At({0, 1.2f, -0.8f})), 0, 0.1f);
    EXPECT_FALSE(portal().insidePortal());
    EXPECT_FALSE(CameraHasInitialiser());

    player.TeleportTo(At({0.5f, 0, -6}));
    StepSeconds(0.5f);
    ASSERT_NEAR(Distance(player.feet(), At({0.5f, 0, -6})), 0, 0.1f);
    EXPECT_FALSE(portal().insidePortal()) << "a teleport that does not cross the doorway";
}

TEST_F(Doorway, AJumpToACheckpointPutsThePlayerOutsideAtOnce)
{
    OpenDoors();
    WalkIn();
    Find<StageCheckpoint>("Checkpoints/Start").JumpToCheckpoint(false);
    // The test steps no frame after the jump, so the portal, the body and the Hider must all have
    // been switched within the call itself.
    EXPECT_FALSE(portal().insidePortal());
    EXPECT_FALSE(FindComponent<VaskBodyPhysics>()->insideKorvel());
    EXPECT_TRUE(Find("Sea door/Hider").isActiveSelf());
    EXPECT_EQ(Arrival(), "Harbour/Start");
    EXPECT_FALSE(CameraHasInitialiser());
}

}
}
