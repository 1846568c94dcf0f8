#pragma once

#include "engine/render/post/PostEffect.h"

namespace qel {

/// Takes the colour out of the picture. In the effect menu as "Custom/Greyscale".
class Greyscale final : public PostEffect {
public:
    static void Describe(TypeBuilder<Greyscale>& type);

    void Render(PostContext& context) const override;

    float blend = 0.5f;  ///< How grey, in 0..1.
};

/// Draws the greyscale pass through the shader "Hidden/Custom/Greyscale".
class GreyscaleRenderer {
public:
    explicit GreyscaleRenderer(const Greyscale& settings) : _settings(settings) {}

    void Render(PostContext& context) const;

private:
    const Greyscale& _settings;
};

}
