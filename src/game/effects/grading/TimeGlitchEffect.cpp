/*
 * Finds the reflection probe nearest to the main camera on the first frame and publishes its cube
 * map as a global texture. The choice is not made again as the camera moves, and without a camera
 * or probe the global is left as it was.
 */
#include "game/effects/grading/TimeGlitchEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/scene/Scenes.h"
#include "game/core/components/CameraHelper.h"

namespace qel {

void TimeGlitchEffect::OnFirstFrame()
{
    const Camera* camera = CameraHelper::GetMainCamera();
    if (!camera)
        return;
    const Vec3 eye = camera->transform().position();
    ReflectionProbe* nearest = nullptr;
    float nearestDistance = kInfinity;
    for (ReflectionProbe* probe : FindComponents<ReflectionProbe>())
        if (const float distance = Distance(eye, probe->transform().position());
            !nearest || distance < nearestDistance) {
            nearest = probe;
            nearestDistance = distance;
        }
    if (!nearest)
        return;

    Log::Info(*this, "Glitch cube map set to probe {0}", nearest->name());
    Graphics::Get().globals.SetTexture("_GlitchCube", nearest->cubeMap());
}

}
