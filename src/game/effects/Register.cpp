#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/FadeToInvisibleWhenNear.h"
#include "game/effects/GroupFade.h"
#include "game/effects/WAVE_ScreenFade.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "game/effects/portals/StencilBufferInitialise.h"
#include "game/effects/visibility/CullingZone.h"
#include "game/effects/visibility/DrawDistanceVolume.h"
#include "game/effects/visibility/ProximityEnable.h"
#include "game/effects/visibility/QuestOcclusionPortal.h"

namespace qel {

void RegisterEffects(Types& types)
{
    types.Add<FadeSystem, FadeController, WAVE_ScreenFade, GroupFade, FadeToInvisibleWhenNear>();
    types.Add<PortalSwitcher, StencilBufferInitialise, PortalStencilOverlay, PortalInitialInside>();
    types.Add<QuestOcclusionPortal, DrawDistanceVolume, DynamicOcclusionTrigger, ProximityEnable, CullingZone,
              CullingCameraArea, CullingViewController>();
}

}
