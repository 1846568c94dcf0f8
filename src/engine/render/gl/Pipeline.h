#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/gl/Canvas.h"
#include "engine/render/gl/Lighting.h"

namespace qel {
class Environment;
class ReflectionProbe;
}

namespace qel::gl {

/// Draws a frame: reflections that are due, then each camera's shadows and one pass for both of its eyes, or where
/// the graphics card cannot, one for each.
class Pipeline {
public:
    Pipeline();

    Picture Draw();

    /// Side by side.
    static Texture ReadBack(std::span<const DrawnImage> images);

    const GraphicsDevice& device() const { return _device; }
    std::optional<float> gpuSeconds() const { return _gpuSeconds; }
    const FrameStatistics& lastFrame() const { return _lastFrame; }
    void ForgetReflections() { _reflected.reset(); }
    void WarmUp(const Material& material);

private:
    /// What a view is to hold.
    struct Shot {
        std::span<const Stroke> strokes;
        std::optional<Colour> background;
        bool clearsDepth = true;
        bool hasSky = true;
        bool sharesDepth = false;
    };

    void DrawEyes(std::span<const Eye> eyes);
    std::optional<DrawnImage> DrawScreen(PixelSize size);
    void DrawOverlays();
    void DrawCamera(const Camera& camera, std::span<const Eye> eyes, std::span<Canvas> canvases);
    void DrawView(Canvas& canvas, const View& view, const Shot& shot);
    /// In one pass, into the layers of `_stereoScene`.
    void DrawBothEyes(std::span<Canvas> canvases, std::span<const View, 2> views, const Shot& shot,
                      const Camera& camera);
    void DrawAlone(const std::shared_ptr<Mesh>& mesh, const Mat4& matrix, const Material& material);

    void UpdateReflections();
    void DrawCube(const TexturePtr& cube, Vec3 centre, LayerMask layers);
    TexturePtr ReflectionNear(Vec3 point) const;

    void ReadTimer();

    GraphicsDevice _device;
    std::shared_ptr<const GraphicsSettings> _settings;
    int _samples = 1;
    Painter _painter;
    Lighting _lighting;
    DrawList _list;
    std::vector<const Camera*> _cameras;  ///< In order of depth.

    std::array<Canvas, 2> _eyes{Canvas(_painter), Canvas(_painter)};
    std::array<DrawnImage, 2> _eyeImages;
    Target _stereoScene;  ///< The light of both eyes, a layer for each, where they are drawn together.
    Target _stereoDepth;  ///< What of it is solid, for the shaders that read the depth.
    bool _isStereo = false;
    const Target* _firstEye = nullptr;
    Canvas _screen{_painter};
    std::vector<Target> _overlayTargets;
    std::vector<DrawnOverlay> _overlays;

    Canvas _face{_painter};
    Framebuffer _cubeFramebuffer = Framebuffer::New();
    TexturePtr _skyCube;
    std::optional<std::pair<Handle, const Material*>> _reflected;  ///< The environment and sky of the reflections.
    std::vector<Ref<ReflectionProbe>> _drawnProbes;

    Query _timer = Query::New(GL_TIME_ELAPSED);
    bool _isTimerDue = false;
    bool _isFirstTime = true;
    std::optional<float> _gpuSeconds;
    FrameStatistics _lastFrame;
};

}
