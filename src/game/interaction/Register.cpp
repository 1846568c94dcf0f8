#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/interaction/laser/LaserBeam.h"
#include "game/interaction/laser/LaserInteraction.h"
#include "game/interaction/laser/LaserLens.h"
#include "game/interaction/laser/LaserReflector.h"
#include "game/interaction/props/ClothInteraction.h"
#include "game/interaction/props/CollisionResponse.h"
#include "game/interaction/props/ContainerReparent.h"
#include "game/interaction/props/InteractableObjectReset.h"
#include "game/interaction/props/SmallProps.h"
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"
#include "game/interaction/puzzles/SafeInteraction.h"

namespace qel {

void RegisterInteraction(Types& types)
{
    types.Add<LaserBeam, LaserReflector, LaserLens, LaserInteraction>();
    types.Add<InteractableObjectReset, ContainerReparent, CollisionResponse, ClothInteraction>();
    types.Add<ParentChildren, setLinkedMeshRendererActive, TorchBeamColliderControl>();
    types.Add<SafeInteraction, RotateLeverChargeInteraction>();
}

}
