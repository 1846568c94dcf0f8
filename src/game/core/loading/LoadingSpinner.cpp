/*
 * Picks the sprite from the unscaled time that has passed, not by counting frames.
 */
#include "game/core/loading/LoadingSpinner.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace qel {

void LoadingSpinner::Describe(TypeBuilder<LoadingSpinner>& type)
{
    type.Field("_imageList", &LoadingSpinner::_imageList).Field("_frameRate", &LoadingSpinner::_frameRate);
}

void LoadingSpinner::Check() const
{
    if (_imageList.empty() || !GetComponent<Image>())
        throw ContentError("a spinner needs an Image beside it and at least one sprite");
}

void LoadingSpinner::OnFrame()
{
    _timer += Time::unscaledDelta();
    // At 3 sprites a second and 4 sprites, 1.5 seconds give 4.5, cut to 4, which wraps to sprite
    // 0. The lower bound keeps a negative product from being converted to an unsigned index.
    if (auto* image = GetComponent<Image>(); image && !_imageList.empty())
        image->sprite = _imageList[size_t(std::max(_timer * _frameRate, 0.f)) % _imageList.size()];
}

}
