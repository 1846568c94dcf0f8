#pragma once

#include "engine/render/Material.h"

namespace qel {

/// What an effect draws with.
class PostContext {
public:
    /// The one material that is kept for this shader.
    Material& Sheet(std::string_view shaderName);

    /// One pass over the whole of one eye's picture, which the shader reads as `uSource`: linear and not yet tone
    /// mapped.
    virtual void DrawFullScreen(const Material& material) = 0;

protected:
    ~PostContext() = default;
};

/// The settings of one effect in a profile. What it draws is mixed into the picture by its volume's weight.
class PostEffect : public Asset {
public:
    static void Describe(TypeBuilder<PostEffect>& type);

    virtual void Render(PostContext& context) const = 0;

    bool enabled = true;
};

/// Not a pass of its own: these are blended from volume to volume, and applied with the tone mapping.
class Grading final : public PostEffect {
public:
    static void Describe(TypeBuilder<Grading>& type);

    void Render(PostContext&) const override {}

    float postExposure = 0;  ///< In stops.
    float contrast = 0;      ///< In -100..100.
};

class PostProfile final : public Asset {
public:
    static void Describe(TypeBuilder<PostProfile>& type);

    /// Null if it has none.
    template <class T>
    T* Find() const
    {
        for (const auto& effect : effects)
            if (auto* found = dynamic_cast<T*>(effect.get()))
                return found;
        return nullptr;
    }

    std::vector<std::shared_ptr<PostEffect>> effects;
};

}
