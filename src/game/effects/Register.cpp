#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/FadeToInvisibleWhenNear.h"
#include "game/effects/GroupFade.h"
#include "game/effects/WAVE_ScreenFade.h"
#include "game/effects/grading/ColourGrading.h"
#include "game/effects/grading/Greyscale.h"
#include "game/effects/grading/LUTPostProcessingCamera.h"
#include "game/effects/grading/LUTPostProcessingVolume.h"
#include "game/effects/grading/TimeGlitchEffect.h"
#include "game/effects/video/VaskVideoPlayer.h"

namespace qel {

void RegisterEffects(Types& types)
{
    types.Add<FadeSystem, FadeController, WAVE_ScreenFade, GroupFade, FadeToInvisibleWhenNear>();
    types.Add<ColourGrading, LUTPostProcessingCamera, LUTPostProcessingVolume, Greyscale, TimeGlitchEffect>();
    types.Add<VaskVideoPlayer>();
}

}
