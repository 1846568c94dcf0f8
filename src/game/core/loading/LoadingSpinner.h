#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Texture;

/// Shows its sprites in turn on the image beside it, also while the game is paused.
class LoadingSpinner final : public Component {
public:
    static void Describe(TypeBuilder<LoadingSpinner>& type);

    void Check() const override;
    void OnFrame() override;

private:
    std::vector<std::shared_ptr<Texture>> _imageList;
    float _frameRate = 3;  ///< Sprites per second.
    float _timer = 0;
};

}
