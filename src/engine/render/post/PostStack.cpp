/*
 * Sorts the volumes that a camera can see by priority, then goes through their effects in that
 * order. Gradings are blended into two numbers, and other effects become weighted steps. The steps
 * point into the profiles, so gather again before using them if a profile may have changed.
 */
#include "engine/render/post/PostStack.h"

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/post/PostVolume.h"

namespace qel {

void PostStack::Gather(const Camera& camera)
{
    _volumes.clear();
    Stage::Get().volumes.ForEach([&](const PostVolume& volume) {
        // Inserting after equals keeps volumes of one priority in the Stage's order.
        if (volume.profile && camera.volumeMask.Contains(volume.object().layer()))
            _volumes.insert(std::ranges::upper_bound(_volumes, volume.priority, {}, &PostVolume::priority), &volume);
    });

    steps.clear();
    postExposure = contrast = 0;
    const Vec3 trigger = (camera.volumeTrigger ? *camera.volumeTrigger : camera.transform()).position();
    for (const PostVolume* volume : _volumes) {
        const float weight = volume->WeightAt(trigger);
        for (const auto& effect : volume->profile->effects) {
            // Written this way round, the test also drops a weight that is NaN.
            if (!effect || !effect->enabled || !(weight > 0))
                continue;
            if (const auto* grading = dynamic_cast<const Grading*>(effect.get())) {
                // An exposure of 1 at full weight, then 2 at weight 0.5, comes to 1.5.
                postExposure = Lerp(postExposure, grading->postExposure, weight);
                contrast = Lerp(contrast, grading->contrast, weight);
            } else {
                steps.push_back({effect.get(), weight});
            }
        }
    }
}

}
