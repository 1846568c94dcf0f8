/*
 * Enters the player components into the type registry, in one function that adds them group by
 * group. A new component needs its header in the includes above and its name in one of the lists
 * below. Some headers bring in more than one type, so the lists are longer than the includes.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/player/CreatePlayerColliders.h"
#include "game/player/InteractionSetup.h"
#include "game/player/Lift.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/VaskBodyPhysics.h"
#include "game/player/comfort/DRELK_AdaptiveQuality.h"
#include "game/player/comfort/DRELK_HeadsetFade.h"
#include "game/player/comfort/DRELK_TunnelOverlay.h"
#include "game/player/comfort/PlayPosition.h"
#include "game/player/followers/Crosshair.h"
#include "game/player/followers/RigFollowers.h"
#include "game/player/hands/DRELK_InteractHaptics.h"
#include "game/player/hands/HandController.h"
#include "game/player/locomotion/TurningActions.h"
#include "game/player/locomotion/VaskSlideObjectControlAction.h"
#include "game/player/locomotion/WalkSpeedModifier.h"
#include "game/player/pointers/AxisPointerActivate.h"
#include "game/player/pointers/FlexiblePointer.h"
#include "game/player/pointers/PointerRenderers.h"
#include "game/player/pointers/Raycasts.h"
#include "game/player/resets/DRELK_PositionRewind.h"
#include "game/player/resets/FallThroughWorldReset.h"
#include "game/player/resets/PlayerPositionReset.h"
#include "game/player/teleport/FlexibleTeleporter.h"
#include "game/player/teleport/RotationalTeleportEnabler.h"

namespace qel {

// Plain helpers stay out of the lists. SettingsWatch is no component, and
// SwitchHandAliases::HandConfiguration has a Describe of its own but is only the element type of a
// field.
void RegisterPlayer(Types& types)
{
    types.Add<SwitchHandAliases, InteractionSetup, VaskBodyPhysics, Lift, CreatePlayerColliders>();
    // SwitchHandAliases also looks for SnapTurningAction and RotateAction on the hands, but those
    // two names are not registered here.
    types.Add<VaskSlideObjectControlAction, VaskSnapRotateObjectControlAction, VaskMultiRotateObjectControlAction,
              WalkSpeedModifier, WalkSpeedZone>();
    types.Add<HandController, DRELK_InteractHaptics>();
    types.Add<FlexibleTeleporter, DRELK_DestinationPoint, RotationalTeleportEnabler, ActivateTeleportGroup,
              ActivateRotationalTeleportGroup>();
    types.Add<FlexiblePointer, AxisPointerActivate, VaskStraightPointerRenderer, VaskUIPointerRenderer,
              IgnoreHandsRaycast, SphereCustomRaycast, ClearAreaRaycast>();
    types.Add<OVREyeLevel, VaskSeatedModifier, SeatedStandingModifier, DRELK_TunnelOverlay, DisableTunnelOverlay,
              DRELK_HeadsetFade, DRELK_HeadsetCollisionFade, DRELK_AdaptiveQuality>();
    types.Add<Crosshair, SmoothedCrosshair, PositionAtHeadset, PositionAtTrackedObject, CameraTrack>();
    types.Add<PlayerPositionReset, FallThroughWorldReset, DRELK_PositionRewind>();
}

}
