/*
 * Blocks the base class's rewind for a time after a teleport, and pauses the body's physics when
 * one succeeds.
 */
#include "game/player/resets/DRELK_PositionRewind.h"

#include "game/player/VaskBodyPhysics.h"
#include "game/scripting/state/ProgressClips.h"

namespace qel {

void DRELK_PositionRewind::Describe(TypeBuilder<DRELK_PositionRewind>& type)
{
    type.Base<PositionRewind>().Field("vaskBodyPhysics", &DRELK_PositionRewind::vaskBodyPhysics);
}

bool DRELK_PositionRewind::RewindPosition()
{
    // A teleport at 10 blocks rewinds up to and including 11, without calling the base.
    if (Time::now() <= *TimeZoneSwitchBehaviour::LastTeleportTime + 1 || !PositionRewind::RewindPosition())
        return false;
    if (vaskBodyPhysics)
        vaskBodyPhysics->PhysicsPause();
    return true;
}

}
