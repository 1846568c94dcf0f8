/*
 * Draws a line from the headset to each hand that carries a teleporting pointer, and tells that
 * pointer's renderer whether an obstacle is in between. If a showing pointer is cut off, the
 * teleporter on the same object is switched off until the way is clear. _isBlocking records that
 * the switching was done here.
 */
#include "toolkit/pointers/DRELK_TeleportDisableOnControllerObscured.h"

#include "engine/physics/Collider.h"
#include "toolkit/locomotion/BodyPhysics.h"
#include "toolkit/locomotion/DRELK_BasicTeleport.h"
#include "toolkit/pointers/DRELK_BasePointerRenderer.h"
#include "toolkit/pointers/DRELK_Pointer.h"

namespace qel {
namespace {

// A hand without a controller is skipped, so a visitor may dereference the hand's controller and
// the pointer's renderer.
void ForEachPointer(Hand hand, FunctionRef<void(DRELK_Pointer&)> visit)
{
    if (const Transform* controller = PlayerRig::controller(hand))
        controller->object().ForEachInChildren<DRELK_Pointer>([&](DRELK_Pointer& pointer) {
            if (pointer.enableTeleport && pointer.pointerRenderer())
                visit(pointer);
        });
}

}

void DRELK_TeleportDisableOnControllerObscured::Describe(TypeBuilder<DRELK_TeleportDisableOnControllerObscured>& type)
{
    type.Field("customRaycast", &DRELK_TeleportDisableOnControllerObscured::_customRaycast);
}

bool DRELK_TeleportDisableOnControllerObscured::IsObscured(const Transform& controller) const
{
    const Vec3 eyes = PlayerRig::headset()->position();
    const auto hit = _customRaycast
                         ? _customRaycast->CustomLinecast(eyes, controller.position())
                         : Physics::Linecast(eyes, controller.position(), {.accepts = BodyPhysics::IsObstacle});
    // Tested again because a custom raycaster is not handed the obstacle filter that the plain
    // linecast gets.
    return hit && BodyPhysics::IsObstacle(*hit->collider);
}

void DRELK_TeleportDisableOnControllerObscured::OnFrame()
{
    bool blocked = false;
    for (const Hand hand : kHands) {
        ForEachPointer(hand, [&](const DRELK_Pointer& pointer) {
            const bool obscured = IsObscured(*PlayerRig::controller(hand));
            pointer.pointerRenderer()->SetWallClip(obscured);
            // A hidden pointer gets its clip flag too, but does not hold the teleporter back.
            blocked |= obscured && pointer.isPointerActive();
        });
    }
    Block(blocked);
}

void DRELK_TeleportDisableOnControllerObscured::OnDisable()
{
    for (const Hand hand : kHands)
        ForEachPointer(hand, [](const DRELK_Pointer& pointer) { pointer.pointerRenderer()->SetWallClip(false); });
    Block(false);
}

void DRELK_TeleportDisableOnControllerObscured::Block(bool blocked)
{
    auto* teleporter = GetComponent<DRELK_BasicTeleport>();
    // A teleporter that is already off is not taken over: _isBlocking stays false, and the later
    // Block(false) does not switch on what something else had switched off.
    if (teleporter && blocked != _isBlocking && (!blocked || teleporter->enableTeleport)) {
        teleporter->enableTeleport = !blocked;
        _isBlocking = blocked;
    }
}

}
