/*
 * Puts the play area at this object's pose when the scene starts, if the object is active and the
 * option is set. The move is a routine because the rig may have no play area yet.
 */
#include "game/debug/DebugPlayerPosition.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/DebugLines.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void DebugPlayerPosition::Describe(TypeBuilder<DebugPlayerPosition>& type)
{
    type.Field("_teleportOnStart", &DebugPlayerPosition::_teleportOnStart);
}

void DebugPlayerPosition::OnFirstFrame()
{
    // The active test comes after this call, so it sees whatever state the call leaves.
    PlayerRig::SwitchWithSetup(*this);
    if (object().isActiveInHierarchy() && _teleportOnStart)
        StartRoutine(Teleport());
}

void DebugPlayerPosition::OnDestroy()
{
    PlayerRig::StopSwitchingWithSetup(*this);
}

void DebugPlayerPosition::OnDrawDebug()
{
    DebugLines::Sphere(transform().position(), 0.1f, kRed);
}

Routine DebugPlayerPosition::Teleport()
{
    // Looks again frame by frame, for as long as it takes.
    while (!PlayerRig::playArea())
        co_await EndOfFrame();
    Transform& playArea = *PlayerRig::playArea();
    playArea.setPose({transform().position(), transform().rotation()});
    // A new pose does not stop a moving body, so its velocity is cleared to keep the player from
    // sliding off the marker.
    if (auto* body = playArea.object().GetComponent<RigidBody>())
        body->setVelocity({});
}

}
