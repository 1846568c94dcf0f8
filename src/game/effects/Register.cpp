/*
 * Enters the effect types into the type registry, in batches of related ones. Each type named must
 * be declared by an include above, so a new effect needs its header as well as its place in a
 * list. A header may bring several types, and helpers that are not components themselves, such as
 * GreyscaleRenderer, have no entry.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/FadeToInvisibleWhenNear.h"
#include "game/effects/GroupFade.h"
#include "game/effects/WAVE_ScreenFade.h"
#include "game/effects/billboards/Billboard.h"
#include "game/effects/grading/ColourGrading.h"
#include "game/effects/grading/Greyscale.h"
#include "game/effects/grading/LUTPostProcessingCamera.h"
#include "game/effects/grading/LUTPostProcessingVolume.h"
#include "game/effects/grading/TimeGlitchEffect.h"
#include "game/effects/headset/QuestSkybox.h"
#include "game/effects/headset/QuestTunnelOverlay.h"
#include "game/effects/headset/RenderingAids.h"
#include "game/effects/lights/AnimateCookieTexture.h"
#include "game/effects/lights/HologramLight.h"
#include "game/effects/lights/LightFlicker.h"
#include "game/effects/lights/TorchSphere.h"
#include "game/effects/materials/MaterialInstanceAssign.h"
#include "game/effects/materials/MaterialUVScroll.h"
#include "game/effects/materials/TextureScaleData.h"
#include "game/effects/particles/DisableObjectWhenNoParticles.h"
#include "game/effects/particles/ParticleAttractor.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "game/effects/portals/StencilBufferInitialise.h"
#include "game/effects/props/Fracture.h"
#include "game/effects/props/swarmer.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/effects/visibility/CullingZone.h"
#include "game/effects/visibility/DrawDistanceVolume.h"
#include "game/effects/visibility/ProximityEnable.h"
#include "game/effects/visibility/QuestOcclusionPortal.h"

namespace qel {

void RegisterEffects(Types& types)
{
    // FadeOffRenderers is not listed, although it has a Describe: it is a plain struct that
    // GroupFade holds in its list of targets. FadeSystem, FadeController and WAVE_ScreenFade
    // declare no Describe of their own.
    types.Add<FadeSystem, FadeController, WAVE_ScreenFade, GroupFade, FadeToInvisibleWhenNear>();
    // The two LUT types and ColourGrading work as a chain: a volume hands its table to the
    // cameras, and each camera passes it to the ColourGrading on its own object.
    types.Add<ColourGrading, LUTPostProcessingCamera, LUTPostProcessingVolume, Greyscale, TimeGlitchEffect>();
    types.Add<VaskVideoPlayer>();
    types.Add<PortalSwitcher, StencilBufferInitialise, PortalStencilOverlay, PortalInitialInside>();
    types.Add<QuestOcclusionPortal, DrawDistanceVolume, DynamicOcclusionTrigger, ProximityEnable, CullingZone,
              CullingCameraArea, CullingViewController>();
    types.Add<QuestSkybox, QuestTunnelOverlay, FoveatedRendering, DynamicResolution, DynamicResolutionLimit,
              CameraDepthBufferEnable, SetCameraOpaqueSortMode>();
    types.Add<HologramLight, LightFlicker, AnimateCookieTexture, TorchSphere, Sun, ParticleAttractor,
              DisableObjectWhenNoParticles, swarmer, Fracture>();
    // Billboard to UITightMesh all come from Billboard.h. Of these only BillboardFollow and
    // AlignQuad describe fields.
    types.Add<MaterialInstanceAssign, MaterialUVScroll, ScrollTexture, Billboard, BillboardFollow, AlignQuad,
              FiguresLookHide, UITightMesh, TextureScaleData>();
}

}
