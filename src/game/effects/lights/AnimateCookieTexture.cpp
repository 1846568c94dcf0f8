/*
 * Steps a light's cookie through a list of textures. The first frame finds the light and starts a
 * routine that shows a texture, waits, and picks the next by the mode; without a light the
 * component turns itself off.
 */
#include "game/effects/lights/AnimateCookieTexture.h"

#include "engine/data/ContentError.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Light.h"
#include "engine/system/Random.h"

namespace qel {

void AnimateCookieTexture::Describe(TypeBuilder<AnimateCookieTexture>& type)
{
    using T = AnimateCookieTexture;
    type.Field("textures", &T::textures)
        .Field("fps", &T::fps)
        .Field("animMode", &T::animMode)
        .Field("frameNr", &T::frameNr);
}

void AnimateCookieTexture::Check() const
{
    if (textures.empty())
        throw ContentError("textures must not be empty");
    if (!(fps > 0))
        throw ContentError("fps must be above 0");
}

void AnimateCookieTexture::OnFirstFrame()
{
    cLight = GetComponent<Light>();
    if (!cLight) {
        Log::Warning("AnimateCookieTexture: No light found on this gameObject");
        setEnabled(false);
        return;
    }
    StartRoutine(Animate());
}

Routine AnimateCookieTexture::Animate()
{
    // Without frames, or at a rate that would never move on, the light keeps the cookie that it has.
    if (textures.empty() || !(fps > 0))
        co_return;
    // The count is taken once, so the list must not shrink while the routine runs.
    const int count = int(textures.size());
    for (;;) {
        // A number set from outside may lie beyond the list: with 4 textures, 9 becomes 3 and -1
        // becomes 0.
        frameNr = std::clamp(frameNr, 0, count - 1);
        cLight->cookie = textures[size_t(frameNr)];
        // The rate is read for each wait, so a change counts from the next one. At 15 it waits
        // about 0.067 seconds.
        co_await Seconds(1 / fps);
        switch (animMode) {
        case AnimMode::forwards: frameNr = frameNr + 1 < count ? frameNr + 1 : 0; break;
        case AnimMode::backwards: frameNr = frameNr > 0 ? frameNr - 1 : count - 1; break;
        case AnimMode::random: frameNr = Random::Range(0, count); break;
        }
    }
}

}
