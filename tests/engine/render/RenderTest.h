/*
 * Gives the rendering tests their shared fixture and colour checks. SetUp loads the camera before
 * a test adds anything, the helpers build flat materials, squares and four-colour textures, and
 * the predicates judge sampled pixels loosely where shading makes an exact colour unfit.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/Screenshot.h"

namespace qel {

inline constexpr Colour kGrey = Colour::Rgb(0.5f, 0.5f, 0.5f);

inline bool IsRed(Colour c)
{
    return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f;
}
inline bool IsGreen(Colour c)
{
    // The channels are swapped so that the one tested lands in red's place and the limits stay in
    // one spot.
    return IsRed({c.g, c.r, c.b});
}
inline bool IsBlue(Colour c)
{
    return IsRed({c.b, c.r, c.g});
}
inline bool IsMagenta(Colour c)
{
    return c.r > 0.3f && c.g < 0.1f && c.b > 0.3f;
}

/// A camera at the origin that looks along z into the dark, with no tone mapping.
class RenderTest : public EngineTest {
protected:
    // A fixture that overrides this must call it first, as its tests need the camera for their
    // screenshots.
    void SetUp() override
    {
        Load(R"({ "name": "Eyes", "tag": "MainCamera", "components": { "Camera": { "postProcessing": false } } })");
        Screenshot::UseEyesOf(96);
    }

    Camera& camera() { return Find<Camera>("Eyes"); }

    // Each call makes a new material, so changing one square's colour leaves the others alone
    // unless they were given the same pointer.
    static MaterialPtr Flat(Colour colour, std::string_view shader = "Qel/Unlit")
    {
        MaterialPtr material = Material::Create(shader);
        material->setColour(colour);
        return material;
    }

    /// It faces the camera.
    static MeshRenderer& AddSquare(Vec3 position, float side, MaterialPtr material)
    {
        auto& renderer = Object::Create("Square").AddComponent<MeshRenderer>();
        renderer.mesh = Graphics::Get().quad();
        renderer.setSharedMaterial(std::move(material));
        renderer.transform().setPosition(position);
        renderer.transform().setLocalScale(Vec3(side));
        return renderer;
    }

    /// The colours fill rows from the bottom left, in blocks of 8 by 8.
    static TexturePtr Quarters(const std::array<Colour, 4>& colours)
    {
        std::vector<uint8_t> pixels;
        // i / 128 picks the lower or upper half and i % 16 / 8 the left or right. Pixel 200 gives
        // 1 * 2 + 1 = 3, the upper right colour.
        for (int i = 0; i < 16 * 16; ++i)
            std::ranges::copy(Texture::Solid(colours[i / 128 * 2 + i % 16 / 8])->pixels(), std::back_inserter(pixels));
        return std::make_shared<Texture>(Texture::Layout{.width = 16, .height = 16, .repeats = true}, pixels);
    }
};

}
