/*
 * Takes one picture from its cameras to its finished output. One of the Begin methods comes first,
 * then BeginView and EndView for each camera, and then Finish. Cameras draw linear light into
 * _scene, and EndView only notes a camera that needs developing: the next BeginView or Finish does
 * it, running its effects and writing the result. Meanwhile _latest is the newest image and
 * _before the one that the current effect started from, and Spare gives a target that is neither.
 */
#include "engine/render/gl/Canvas.h"

#include "engine/render/Graphics.h"
#include "engine/system/Failures.h"

namespace qel::gl {
namespace {

constexpr GLenum kLightFormat = GL_RGBA16F;
constexpr GLenum kDepthFormat = GL_DEPTH24_STENCIL8;

bool IsPostProcessed(const Camera& camera)
{
    return camera.postProcessing && !camera.drawsOverOthers();
}

void SetTables(Material& develop, bool graded)
{
    const PropertyBlock& globals = Graphics::Get().globals;
    const TexturePtr from = globals.GetTexture("_ColourGradingLUT0"), to = globals.GetTexture("_ColourGradingLUT1");
    const float fade = Clamp01(globals.GetFloat("_ColourGradingFade"));
    develop.SetKeyword("TABLES", graded && (from || to));
    develop.SetTexture("_Table0", from);
    develop.SetTexture("_Table1", to);
    // With both tables and a fade of 0.25 the weights are 0.75 and 0.25. A missing table weighs 0,
    // and the other keeps its own share.
    develop.SetVector("_TableWeights", {from ? 1 - fade : 0, to ? fade : 0, 0, 0});
}

/// The middle of an image, in the proportions of `shape`.
Area Crop(PixelSize image, PixelSize shape)
{
    // The smaller ratio makes the shape fit inside the image. For an image of 1000 by 1000 and a
    // shape of 1600 by 800 it is 0.625, which gives 1000 by 500 at (0, 250).
    const Vec2 ratios = Vec2(image) / Vec2(shape);
    const PixelSize size = glm::round(Vec2(shape) * std::min(ratios.x, ratios.y));
    return {(image - size) / 2, size};
}

}

Target::Shape Canvas::SceneShape(PixelSize size, float scale, int samples, int layers)
{
    // A small scale may cut a side down to 0, so each is kept to at least one pixel.
    return {glm::max(PixelSize(Vec2(size) * scale), 1), kLightFormat, kDepthFormat, samples, layers};
}

void Canvas::BeginInLayer(PixelSize size, const Target& layers, int layer)
{
    _output.Fit({glm::max(size, 1), GL_SRGB8_ALPHA8});
    _scene.FitLayer(layers, layer);
    _undeveloped = nullptr;
    _latest = _before = nullptr;
    _isBlank = true;
}

void Canvas::Begin(PixelSize size, float scale, int samples, const Target* backdrop)
{
    _output.Fit({glm::max(size, 1), GL_SRGB8_ALPHA8});
    _scene.Fit(SceneShape(size, scale, samples));
    _undeveloped = nullptr;
    _latest = _before = nullptr;
    _isBlank = !backdrop;

    if (backdrop) {
        // Copy takes the whole of an image, so the crop is made in a spare first.
        const Target& cropped = Spare();
        backdrop->CopyTo(cropped, Crop(backdrop->size(), size));
        Copy(cropped, _scene);
        _painter.ClearDepthAndStencil();
    }
}

Area Canvas::AreaOf(const Camera& camera) const
{
    const auto toPixels = [&](Vec2 at) {
        return PixelSize(glm::round(glm::clamp(at, 0.f, 1.f) * Vec2(_scene.size())));
    };
    const Vec2 corner(camera.viewport), size(camera.viewport.z, camera.viewport.w);
    // Both edges are rounded, not the size, so that neighbouring views meet. Thirds of 100 pixels
    // end at 33, 67 and 100, where three rounded sizes of 33 would leave a gap.
    return {toPixels(corner), glm::max(toPixels(corner + size) - toPixels(corner), 0)};
}

void Canvas::BeginView(const View& view, std::optional<Colour> clear, bool clearDepth)
{
    // This must come before _view is replaced, as Develop needs the area of the camera that it
    // finishes. The new camera then draws over the developed picture.
    if (_undeveloped)
        Develop(_scene);

    // The first view finds old pixels in the scene. They are cleared to black unless the view
    // clears all of it anyway. The flag drops in either case.
    if (std::exchange(_isBlank, false) && !(clear && view.area == _scene.whole())) {
        DrawInto(_scene.framebuffer(), _scene.whole());
        _painter.ClearColour({0, 0, 0, 1});
        _painter.ClearDepthAndStencil();
    }

    _view = view;
    _painter.SetView(_scene.framebuffer(), _view);
    if (clear)
        _painter.ClearColour(clear->linear());
    if (clearDepth)
        _painter.ClearDepthAndStencil();
}

Target::Shape Canvas::DepthShape(PixelSize size, int layers)
{
    return {size, 0, kDepthFormat, 1, layers};
}

void Canvas::ShareDepthInLayer(const Target& depths, int layer)
{
    _scene.CopyTo(_depthLayer.FitLayer(depths, layer), _scene.whole(), GL_DEPTH_BUFFER_BIT);
}

void Canvas::ShareDepth()
{
    // A copy, so that shaders can read the depth while the scene's own is still in use for
    // drawing.
    _scene.CopyTo(_depth.Fit(DepthShape(_scene.size(), 1)), _scene.whole(), GL_DEPTH_BUFFER_BIT);
    glBindTextureUnit(kSceneDepthUnit, _depth.depth());
    _view.hasSceneDepth = true;
    _painter.SetView(_scene.framebuffer(), _view);
}

void Canvas::EndView(const Camera& camera)
{
    // Only the pointer is kept, so the camera must live until the next BeginView or Finish.
    if (IsPostProcessed(camera) || camera.tint.a > 0)
        _undeveloped = &camera;
}

const Target& Canvas::Resolve()
{
    // Letting go of both makes every step free for Spare.
    _latest = _before = nullptr;
    _latest = &Spare();
    _scene.CopyTo(*_latest, _scene.whole());
    return *_latest;
}

const Target& Canvas::Finish()
{
    if (_isBlank) {
        DrawInto(_output.framebuffer(), _output.whole());
        _painter.ClearColour({0, 0, 0, 1});
    } else if (_undeveloped && _view.area == _scene.whole()) {
        // The last view covers everything, so it can go straight to the output without another
        // copy. A smaller one is developed in the scene, and the whole scene is then copied.
        Develop(_output);
    } else {
        if (_undeveloped)
            Develop(_scene);
        Copy(Resolve(), _output);
    }
    return _output;
}

void Canvas::Develop(const Target& destination)
{
    const Camera& camera = *std::exchange(_undeveloped, nullptr);
    const bool processed = IsPostProcessed(camera);
    Resolve();
    _painter.SetView(_scene.framebuffer(), _view);
    if (processed) {
        _stack.Gather(camera);
        for (const PostStack::Step& step : _stack.steps)
            ApplyEffect(step);
    }

    Material& develop = Sheet("Hidden/Develop");
    develop.SetKeyword("TONE_MAPPING", processed);
    // Exposure counts in powers of two: 1 gives 2, and -1 gives 0.5. A contrast of 50 becomes a
    // factor of 1.5, and -100 becomes 0.
    develop.SetFloat("_Exposure", std::exp2(_stack.postExposure));
    develop.SetFloat("_Contrast", 1 + Clamp(_stack.contrast, -100, 100) / 100);
    develop.SetColour("_Tint", camera.tint);
    SetTables(develop, processed);

    DrawInto(destination.framebuffer(), destination.whole());
    // The scene also holds what other cameras drew, so only this view's area may change. Finish
    // develops into the output only when the view fills the scene.
    if (const Area& area = _view.area; &destination == &_scene)
        glScissor(area.corner.x, area.corner.y, area.size.x, area.size.y);
    _painter.DrawFullScreen(develop, _latest->colour());
}

void Canvas::ApplyEffect(const PostStack::Step& step)
{
    // Held so that Spare does not give it away while the effect makes its passes, since it is
    // needed for the mix below.
    _before = _latest;
    Guarded({}, [&] { step.effect->Render(*this); });
    // At a weight of 0.25 the image from before is laid over the result at 0.75. If the effect
    // drew nothing, both are the same image and there is nothing to mix.
    if (step.weight < 1 && _latest != _before)
        Copy(*_before, *_latest, 1 - step.weight);
}

void Canvas::DrawFullScreen(const Material& material)
{
    const Target& destination = Spare();
    // What blends needs the newest image underneath it, as a spare holds old pixels.
    if (material.resolvedState().blends())
        _latest->CopyTo(destination, _latest->whole());
    DrawInto(destination.framebuffer(), destination.whole());
    // The exchange hands over the old image to read from and makes the destination the newest.
    _painter.DrawFullScreen(material, std::exchange(_latest, &destination)->colour());
}

void Canvas::Copy(const Target& from, const Target& to, float opacity)
{
    Material& copy = Sheet("Hidden/Copy");
    copy.SetFloat("_Opacity", opacity);
    copy.state.blend = opacity < 1 ? Blend::Alpha : Blend::Off;
    DrawInto(to.framebuffer(), to.whole());
    _painter.DrawFullScreen(copy, from.colour());
}

Target& Canvas::Spare()
{
    // Two steps can be held at once, so there must be at least three. A spare is not reserved:
    // until it becomes _latest, the next call gives the same one.
    const auto isFree = [&](const Target& step) { return &step != _latest && &step != _before; };
    return std::ranges::find_if(_steps, isFree)->Fit({_scene.size(), kLightFormat});
}

}
