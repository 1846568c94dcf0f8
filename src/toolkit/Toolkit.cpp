/*
 * Registers the toolkit's types, grouped by area, then adds the Haptics service to the engine and
 * has the simulation phase update it. The registry comes from Types::Get() and not from the engine
 * that is passed in, which is used for the haptics alone.
 */
#include "toolkit/Toolkit.h"

#include "engine/Engine.h"
#include "engine/data/Types.h"
#include "toolkit/comfort/AdaptiveQuality.h"
#include "toolkit/comfort/HeadsetFade.h"
#include "toolkit/comfort/TunnelOverlay.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"
#include "toolkit/controllables/PhysicsControllable.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/DRELK_InteractUse.h"
#include "toolkit/grab/DRELK_PolicyList.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/grab/InteractHaptics.h"
#include "toolkit/grab/attach/ChildOfHandGrabAttach.h"
#include "toolkit/grab/attach/MoveTransformGrabAttach.h"
#include "toolkit/grab/attach/TrackingGrabAttach.h"
#include "toolkit/highlight/GhostHighlighter.h"
#include "toolkit/highlight/GlowHighlighter.h"
#include "toolkit/highlight/InteractObjectHighlighter.h"
#include "toolkit/locomotion/BodyPhysics.h"
#include "toolkit/locomotion/DRELK_BasicTeleport.h"
#include "toolkit/locomotion/HeadsetCollision.h"
#include "toolkit/locomotion/ObjectControlAction.h"
#include "toolkit/pointers/DRELK_BezierPointerRenderer.h"
#include "toolkit/pointers/DRELK_Pointer.h"
#include "toolkit/pointers/DRELK_TeleportDisableOnControllerObscured.h"
#include "toolkit/pointers/DestinationPoint.h"
#include "toolkit/pointers/InterfacePointer.h"
#include "toolkit/pointers/StraightPointerRenderer.h"
#include "toolkit/rig/Haptics.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"
#include "toolkit/rig/TransformFollower.h"
#include "toolkit/snap/DRELK_SnapDropZone.h"

namespace qel {

// Types such as PlayerRig, ControllerEvents and InteractNearTouch have no include of their own
// name above, so they come in through other headers. Removing an include that looks unused can
// therefore break one of these lists. CameraFade is not listed, as CameraFade::Start adds it to
// the camera's object from code.
void InstallToolkit(Engine& engine)
{
    // The types are given as template arguments, so a misspelt or undeclared one stops the build
    // instead of failing at run time.
    Types& types = Types::Get();

    // rig
    types.Add<PlayerRig, PlayerObject, ControllerEvents, SDK_PlayStationVRInput, TransformFollower>();

    // grab and snap
    types.Add<DRELK_InteractableObject, InteractNearTouch, DRELK_InteractTouch, InteractGrab, DRELK_InteractUse,
              InteractHaptics, DRELK_PolicyList, PolicyName, DRELK_SnapDropZone>();
    types.Add<ChildOfHandGrabAttach, TrackingGrabAttach, DRELK_RotateTransformGrabAttach, MoveTransformGrabAttach>();

    // controllables
    types.Add<DRELK_ArtificialRotator, ArtificialSlider, ArtificialPusher, DRELK_PhysicsRotator, PhysicsSlider,
              PhysicsPusher>();

    // pointers
    types.Add<DRELK_Pointer, StraightPointerRenderer, DRELK_BezierPointerRenderer, InterfacePointer, CustomRaycaster,
              DestinationPoint, DRELK_TeleportDisableOnControllerObscured>();

    // locomotion
    types.Add<DRELK_BasicTeleport, HeightAdjustTeleport, StickControl, SlideAction, RotateAction, BodyPhysics,
              HeadsetCollision, HeadsetCollisionFade, PositionRewind, HeadsetFade, TunnelOverlay, AdaptiveQuality>();

    // highlight
    types.Add<InteractObjectHighlighter, GlowHighlighter, GhostHighlighter>();

    // AddService runs once, when the lambda is created, and not at each update. The lambda keeps
    // only a reference, so the service must live for as long as the phase can call it.
    engine.during(Phase::Simulation).Add([&haptics = engine.AddService<Haptics>()] { haptics.Update(); });
}

}
