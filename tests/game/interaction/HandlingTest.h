#pragma once

#include "support/Near.h"
#include "support/ToolkitTest.h"
#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

/// The toolkit's player with the game's hands. The trigger is a second grab button, and button one holsters.
/// "test/Floater" is a prop that stays where it is left, and "test/Lever" turns about x by a knob 0.2 m above it.
class HandlingTest : public ToolkitTest {
protected:
    static constexpr Vec3 kAhead{0, 1.2f, 0.6f};
    static constexpr Vec3 kKnob = kAhead + kUp * 0.2f;

    HandlingTest()
    {
        Write("test/Hand", R"({ "type": "Template", "components": {
            "ControllerEvents": {}, "InteractNearTouch": {}, "InteractionSetup": { "_alternateGrabButton": "Trigger" },
            "HolsterButtonControl": { "_holsterButton": "ButtonOne" }, "StickControl": {} } })");
        Write("test/Floater", R"({ "type": "Template", "template": "test/Prop", "position": [0, 1.2, 0.6],
            "components": { "RigidBody": { "kinematic": true } } })");
        Write("test/Lever", R"({ "type": "Template", "position": [0, 1.2, 0.6],
            "components": { "DRELK_ArtificialRotator": { "axis": "X", "limits": [0, 80] } },
            "children": [{ "name": "Knob", "template": "test/Block", "position": [0, 0.2, 0], "scale": 0.08 }] })");
    }

    /// Empty if the hand is.
    static std::string Held(Hand hand = Hand::Right)
    {
        const DRELK_InteractableObject* held = InteractGrab::Of(hand)->grabbedObject();
        return held ? held->name() : "";
    }
};

}
