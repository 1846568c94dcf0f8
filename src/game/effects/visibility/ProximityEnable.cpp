/*
 * A single endless routine, started on the first frame, gathers the timelines under the targets
 * and then pauses or resumes each by its distance from the main camera. The list is built once,
 * before the first check, and later rounds only read it.
 */
#include "game/effects/visibility/ProximityEnable.h"

#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/system/Random.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {

void ProximityEnable::Describe(TypeBuilder<ProximityEnable>& type)
{
    using T = ProximityEnable;
    type.Field("testInterval", &T::testInterval)
        .Field("range", &T::range)
        .Field("targets", &T::targets)
        .Field("targetLights", &T::targetLights);
}

Routine ProximityEnable::Watch()
{
    // Spreads the checks of many of these over the frames.
    co_await Seconds(0.1f + Random::Value());

    for (const Ref<Object>& target : targets)
        if (target)
            for (PlayableDirector* director : target->GetComponentsInChildren<PlayableDirector>(Inactive::Include))
                _directors.emplace_back(*director);
    for (const Ref<Object>& target : targetLights)
        if (target)
            for (Light* light : target->GetComponentsInChildren<Light>(Inactive::Include))
                _lights.emplace_back(*light);

    for (;;) {
        // Without a main camera the round is skipped, and each timeline stays as it was.
        if (const Camera* camera = Camera::Main()) {
            const Vec3 viewer = camera->transform().position();
            for (const Ref<PlayableDirector>& director : _directors) {
                if (!director)
                    continue;
                const Vec3 offset = director->transform().position() - viewer;
                // Squared lengths spare a root. With a range of 5, an offset of (3, 4, 0) gives 25
                // against 25, which is not beyond it, so the timeline resumes.
                if (Dot(offset, offset) > range * range)
                    director->Pause();
                else
                    director->Resume();
            }
        }
        co_await Seconds(testInterval);
    }
}

}
