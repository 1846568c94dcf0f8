#pragma once

#include "engine/render/post/PostEffect.h"

namespace qel {

class Camera;
class PostVolume;

/// What the volumes come to for one camera.
class PostStack {
public:
    struct Step {
        const PostEffect* effect;
        float weight;
    };

    void Gather(const Camera& camera);

    std::vector<Step> steps;
    float postExposure = 0;
    float contrast = 0;

private:
    std::vector<const PostVolume*> _volumes;
};

}
