/*
 * Registers the pose tracker's type, adds the rig as a service and updates it in the input phase.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/xr/PoseTracker.h"
#include "engine/xr/Rig.h"

namespace qel {

void InstallXr(Engine& engine)
{
    Types::Get().Add<PoseTracker>();

    Rig& rig = engine.AddService<Rig>();
    engine.during(Phase::Input).Add([&rig] { rig.Update(); });
}

}
