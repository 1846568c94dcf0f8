#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/FadeToInvisibleWhenNear.h"
#include "game/effects/GroupFade.h"
#include "game/effects/WAVE_ScreenFade.h"

namespace qel {

void RegisterEffects(Types& types)
{
    types.Add<FadeSystem, FadeController, WAVE_ScreenFade, GroupFade, FadeToInvisibleWhenNear>();
}

}
