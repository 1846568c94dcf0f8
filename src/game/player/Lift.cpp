/*
 * Shifts the play area each late frame by the distance that the platform has moved since the
 * previous one.
 */
#include "game/player/Lift.h"

#include "engine/physics/Collider.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr std::string_view kFoot = "[DRELK][AUTOGEN][FootColliderContainer]";

}

void Lift::OnLateFrame()
{
    // Without a known previous position the frame only records one; otherwise the player would be
    // thrown by the platform's whole world position.
    if (prevPosition != Vec3() && onLift && PlayerRig::playArea())
        PlayerRig::playArea()->Translate(transform().position() - prevPosition);
    prevPosition = transform().position();
}

void Lift::OnTriggerEnter(Collider& other)
{
    if (other.name() == kFoot)
        onLift = true;
}

void Lift::OnTriggerExit(Collider& other)
{
    if (other.name() == kFoot)
        onLift = false;
}

}
