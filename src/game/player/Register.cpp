#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/player/CreatePlayerColliders.h"
#include "game/player/InteractionSetup.h"
#include "game/player/Lift.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/VaskBodyPhysics.h"

namespace qel {

void RegisterPlayer(Types& types)
{
    types.Add<SwitchHandAliases, InteractionSetup, VaskBodyPhysics, Lift, CreatePlayerColliders>();
}

}
