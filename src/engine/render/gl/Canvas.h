#pragma once

#include "engine/render/gl/Painter.h"
#include "engine/render/post/PostStack.h"

namespace qel::gl {

/// The images behind one eye or screen. Cameras gather light into it one after another, and each is then developed:
/// given its effects, tone mapping, grading and tint. That is put off, so that the last goes straight to the output.
class Canvas final : PostContext {
public:
    explicit Canvas(Painter& painter) : _painter(painter) {}

    /// What the light is gathered in, for an output of `size`.
    static Target::Shape SceneShape(PixelSize size, float scale, int samples, int layers = 1);

    /// It starts black, or with as much of `backdrop` as fills it.
    void Begin(PixelSize size, float scale, int samples, const Target* backdrop = nullptr);

    /// As Begin, with the light gathered in a layer of an array of a SceneShape, so that both eyes can be drawn in one.
    void BeginInLayer(PixelSize size, const Target& layers, int layer);

    /// The image that the light is gathered in.
    const Target& scene() const { return _scene; }

    /// The part of it that a camera's viewport stands for.
    Area AreaOf(const Camera& camera) const;

    /// Readies it for drawing. With a colour, that is cleared to first.
    void BeginView(const View& view, std::optional<Colour> clear, bool clearDepth);

    /// Lets shaders read the depth of what has been drawn so far.
    void ShareDepth();

    /// For an eye that is drawn with the other: copies the depth to its `layer` of `depths`, which is of a DepthShape.
    /// The caller binds that, and tells the view of both eyes that it has the depth.
    void ShareDepthInLayer(const Target& depths, int layer);
    static Target::Shape DepthShape(PixelSize size, int layers);

    /// The view that has been drawn was this camera's.
    void EndView(const Camera& camera);

    /// Linear, and not developed.
    const Target& Resolve();

    /// Ready for a display.
    const Target& Finish();

private:
    void DrawFullScreen(const Material& material) override;
    void Develop(const Target& destination);
    void ApplyEffect(const PostStack::Step& step);
    void Copy(const Target& from, const Target& to, float opacity = 1);
    Target& Spare();

    Painter& _painter;
    View _view;
    const Camera* _undeveloped = nullptr;
    bool _isBlank = true;
    PostStack _stack;

    Target _scene;
    Target _depth;
    Target _depthLayer;  ///< Of the array that ShareDepthInLayer was given.
    Target _output;
    std::array<Target, 3> _steps;     ///< Between the passes of effects.
    const Target* _latest = nullptr;  ///< Which of them holds the picture.
    const Target* _before = nullptr;  ///< Which held it as the present effect began.
};

}
