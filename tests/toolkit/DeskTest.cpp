/*
 * Plays the toolkit through keys and mouse movement, with a DeskPlayer as the rig's driver. The
 * helpers tap keys and turn the head towards a point, and the tests then check where the held
 * object or lever ends up. The driver is set before Start, both in the constructor and whenever a
 * test has quit and begins again.
 */
#include "engine/xr/Rig.h"
#include "engine/xr/desktop/DeskPlayer.h"
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {
namespace {

/// The toolkit as a keyboard and a mouse work it.
class AtADesk : public ToolkitTest {
protected:
    AtADesk()
    {
        // Called before the rig is asked for, here and again after Quit(). `desk` already exists,
        // as members are initialised before this body runs.
        engine();
        Rig::Get().SetDriver(desk);
    }

    void Tap(DeskKey key)
    {
        desk->input.Press(key);
        desk->input.Release(key);
        StepSeconds(1);
    }

    /// Moves the mouse until the crosshair is there.
    void LookAt(Vec3 target)
    {
        const Transform& head = Find("Head").transform();
        const Vec3 turn = EulerAngles(LookRotation(target - head.position())) - head.eulerAngles();
        for (int frame = 0; frame < 20; ++frame) {
            // The turn is worked out once and half of it is fed in on each of 20 frames, ten times
            // the angle in all: 40 degrees become 20 units a frame and 400 in total. DeltaAngle
            // takes the short way round, so 350 degrees count as -10.
            desk->input.mouse = Vec2(DeltaAngle(0, turn.y), DeltaAngle(0, turn.x)) / 2.f;
            Step();
        }
    }

    std::shared_ptr<DeskPlayer> desk = std::make_shared<DeskPlayer>();
};

TEST_F(AtADesk, APropIsPickedUpCarriedPutDownAndThrown)
{
    Start(R"({ "name": "Bench", "template": "test/Block", "position": [1, 0.45, 3], "scale": [1, 0.9, 1] },
             { "name": "Cup", "template": "test/Prop", "position": [0, 0.05, 1] })");
    const auto& cup = Find<DRELK_InteractableObject>("Cup");
    LookAt(PositionOf("Cup"));
    Tap(DeskKey::Grab);
    ASSERT_TRUE(cup.isGrabbed());

    // A level look straight ahead makes walking forward run along z. The walk ends past z = 2,
    // short of the bench's front at 2.5.
    LookAt({0, 1.6f, 9});
    desk->input.Press(DeskKey::Forward);
    ASSERT_TRUE(StepUntil([&] { return PositionOf("Head").z > 2; }));
    desk->input.Release(DeskKey::Forward);
    StepSeconds(1);
    LookAt({1, 0.9f, 3});
    Tap(DeskKey::Grab);
    EXPECT_FALSE(cup.isGrabbed());
    // The bench top is at 0.9 and the cup is 0.1 high, so its centre comes to 0.95.
    EXPECT_THAT(PositionOf("Cup"), Near(Vec3(1, 0.95f, 3), 0.2f));

    LookAt(PositionOf("Cup"));
    Tap(DeskKey::Grab);
    LookAt({0, 1.6f, 20});
    Tap(DeskKey::Throw);
    EXPECT_GT(PositionOf("Cup").z, 6);
}

TEST_F(AtADesk, ALeverIsDraggedToItsLimit)
{
    for (const char* type : {"DRELK_ArtificialRotator", "DRELK_PhysicsRotator"}) {
        Quit();
        engine();
        // A new desk for each type, since the grab key is still down on the old one.
        Rig::Get().SetDriver(desk = std::make_shared<DeskPlayer>());
        Start(fmt::format(R"({{ "name": "Lever", "position": [0, 1.2, 1.2],
            "components": {{ "{}": {{ "axis": "Z", "limits": [-60, 60] }} }},
            "children": [{{ "name": "Knob", "template": "test/Block", "position": [0, 0.2, 0], "scale": 0.08 }}] }})",
                          type));
        LookAt(PositionOf("Knob"));
        desk->input.Press(DeskKey::Grab);
        StepSeconds(0.4f);
        // This point is about 79 degrees from upright around the pivot, beyond the limit of 60.
        // The knob, 0.2 from the pivot, must stop at x = -0.2 sin 60° = -0.173 and y = 1.2 + 0.2
        // cos 60° = 1.3.
        LookAt({-0.25f, 1.25f, 1.2f});
        StepSeconds(0.3f);
        EXPECT_THAT(PositionOf("Knob"), Near(Vec3(-0.173f, 1.3f, 1.2f), 0.02f)) << type;
    }
}

}
}
