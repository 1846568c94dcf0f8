/*
 * Hands the component types of the interaction folder to the type registry in one call, grouped
 * roughly by subfolder. Each type is passed as a template argument, so a new component needs both
 * its header among the includes and its name in one of the lists.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/interaction/FlyToCameraHelper.h"
#include "game/interaction/controls/ControllableEffect.h"
#include "game/interaction/controls/KorvelDoorCloser.h"
#include "game/interaction/controls/RotatorReleaseReset.h"
#include "game/interaction/controls/SliderMoveHaptics.h"
#include "game/interaction/grab/EnableSceneObjectOnGrab.h"
#include "game/interaction/grab/FollowOnGrab.h"
#include "game/interaction/grab/InteractableObjectFunction.h"
#include "game/interaction/grab/PolicyNameData.h"
#include "game/interaction/grab/PreGrabHandler.h"
#include "game/interaction/grab/VaskInteractGrab.h"
#include "game/interaction/highlight/CustomHighlight.h"
#include "game/interaction/highlight/ParticleHighlight.h"
#include "game/interaction/highlight/Vask_InteractObjectHighlighter.h"
#include "game/interaction/laser/LaserBeam.h"
#include "game/interaction/laser/LaserInteraction.h"
#include "game/interaction/laser/LaserLens.h"
#include "game/interaction/laser/LaserReflector.h"
#include "game/interaction/multitool/GenericKyrelProbexInteraction.h"
#include "game/interaction/multitool/KyrelProbexAnimation.h"
#include "game/interaction/multitool/KyrelProbexHandler.h"
#include "game/interaction/multitool/KyrelVersionManager.h"
#include "game/interaction/props/ClothInteraction.h"
#include "game/interaction/props/CollisionResponse.h"
#include "game/interaction/props/ContainerReparent.h"
#include "game/interaction/props/InteractableObjectReset.h"
#include "game/interaction/props/SmallProps.h"
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"
#include "game/interaction/puzzles/SafeInteraction.h"
#include "game/interaction/snap/VaskSnapDropZone.h"
#include "game/interaction/sources/ControllableInteractions.h"
#include "game/interaction/sources/InteractionAudio.h"
#include "game/interaction/sources/LookAtInteraction.h"
#include "game/interaction/sources/PickUpInteraction.h"
#include "game/interaction/sources/SnapDropInteraction.h"
#include "game/interaction/sources/SwitchInteractionHelper.h"
#include "game/interaction/toolbelt/AutoHolster.h"
#include "game/interaction/toolbelt/HolsterButtonControl.h"
#include "game/interaction/toolbelt/HolsterInteraction.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "game/interaction/toolbelt/HolsterableObject.h"

namespace qel {

// Interaction itself is not listed: it has pure virtual methods, so no object of it could be made.
// Components that implement it are named one by one.
void RegisterInteraction(Types& types)
{
    // The names must match the classes letter for letter, so ArtificalRotatorInteraction keeps its
    // spelling here. The controllable interactions have no headers under their own names; look for
    // them in a header that covers several.
    types.Add<PickUpInteraction, SnapDropInteraction, ArtificalRotatorInteraction, ArtificialControllableInteraction,
              ArtificialRotatorTwiddleInteraction, LookAtInteraction, SwitchInteractionHelper, InteractionAudio>();
    // FollowOnReset has no header of its own in the includes. It is implemented in
    // FollowOnGrab.cpp, next to the class that it calls.
    types.Add<VaskInteractGrab, PreGrabHandler, InteractableObjectFunction, EnableSceneObjectOnGrab, FollowOnGrab,
              FollowOnReset, PolicyNameData>();
    // One include named after the drop zone serves this line; the other two types have none under
    // their own names.
    types.Add<VaskSnapDropZone, SnapDropHighlight, ConsumeSnapDroppedObjects>();
    types.Add<HolsterInventory, HolsterButtonControl, HolsterableObject, HolsterInteraction, AutoHolster>();
    types.Add<FlyToCameraHelper>();
    types.Add<Vask_InteractObjectHighlighter, CustomHighlight, ParticleHighlight>();
    types.Add<ControllableEffect, RotatorReleaseReset, SliderMoveHaptics, KorvelDoorCloser>();
    // KyrelProbexInteraction, too, comes in through a header with another name.
    types.Add<KyrelProbexInteraction, GenericKyrelProbexInteraction>();
    types.Add<KyrelProbexAnimation, KyrelProbexHandler, KyrelVersionManager>();
    types.Add<LaserBeam, LaserReflector, LaserLens, LaserInteraction>();
    types.Add<InteractableObjectReset, ContainerReparent, CollisionResponse, ClothInteraction>();
    // None of these three has an include that bears its name, so search for the class rather than
    // for a file when changing one.
    types.Add<ParentChildren, setLinkedMeshRendererActive, TorchBeamColliderControl>();
    types.Add<SafeInteraction, RotateLeverChargeInteraction>();
}

}
