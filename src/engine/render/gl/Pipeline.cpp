/*
 * Draws one frame with OpenGL and hands back the images of the eyes, the overlays and the screen.
 * `Draw` keeps a fixed order: the reflection cubes first, since the cameras' lighting takes them,
 * then the eyes, then the screen, which begins with the first eye's finished target, then the
 * overlays. Each camera goes through `DrawCamera`, which gathers what it sees into the shared
 * `_list`, prepares the light once, and draws its views in one pass or one by one. The faces of a
 * reflection cube use the same list, painter and `DrawView`.
 */
#include "engine/render/gl/Pipeline.h"

#include "engine/data/Assets.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/QuadOverlay.h"
#include "engine/render/Stage.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/ReflectionProbe.h"

namespace qel::gl {
namespace {

// Needs a current OpenGL context, as does the whole constructor. The extension gives the memory in
// KiB, so 8388608 becomes 8192; without the extension it stays 0.
GraphicsDevice AskForDevice()
{
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    GLint memoryKiB = 0;
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &memoryKiB);
    return {text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION), memoryKiB / 1024};
}

// A ContentError is logged and default settings stand in, so the constructor still has settings to
// dereference. Other exceptions pass on to the caller.
std::shared_ptr<const GraphicsSettings> LoadSettings()
try {
    return Assets::Load<GraphicsSettings>("common/settings/Graphics");
} catch (const ContentError& error) {
    Log::Error("{}", error.what());
    return std::make_shared<GraphicsSettings>();
}

bool NeedsDepth(const Stroke& stroke)
{
    const Material* material = stroke.item->material;
    return material && material->shader() && material->shader()->header().needsDepth;
}

}

// Members are built in the order that the class declares them: `_settings` before `_lighting`,
// which takes it, and `_painter` before the canvases that are given it.
Pipeline::Pipeline()
    : _device(AskForDevice()), _settings(LoadSettings()), _lighting(*_settings), _skyCube(MakeReflectionCube())
{
    glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &_samples);
    // A setting of 8 samples on a card that allows 4 gives 4.
    _samples = std::min(_samples, _settings->samples);
}

Picture Pipeline::Draw()
{
    ReadTimer();
    // One query serves all frames. While its result is pending, frames go untimed, since beginning
    // the query again would lose that result.
    const bool isTimed = !std::exchange(_isTimerDue, true);
    if (isTimed)
        glBeginQuery(GL_TIME_ELAPSED, _timer);
    _painter.BeginFrame();

    _cameras.clear();
    Stage::Get().cameras.ForEach([&](const Camera& camera) {
        // A camera goes in after those of equal depth, so these keep the order in which the stage
        // gives them.
        _cameras.insert(std::ranges::upper_bound(_cameras, camera.depth, {}, &Camera::depth), &camera);
    });

    const Display& display = Graphics::Get().display();
    // No more eyes than there are canvases, which is two.
    const std::span<const Eye> eyes = display.eyes().first(std::min(display.eyes().size(), _eyes.size()));
    UpdateReflections();
    // The shares are differences between running counts. With 6 colour and 2 shadow draws after
    // the reflections, and 30 and 12 at the end, the reflections have 8, the shadows 10, and the
    // rest 42 - 8 - 10 = 24.
    const DrawCount reflections = _painter.drawn(Pass::Colour) + _painter.drawn(Pass::Shadow);
    const DrawCount shadowsBefore = _painter.drawn(Pass::Shadow);
    DrawEyes(eyes);
    const std::optional<DrawnImage> screen = DrawScreen(display.screenSize());
    DrawOverlays();
    const DrawCount shadows = _painter.drawn(Pass::Shadow) - shadowsBefore;
    _lastFrame = {_painter.drawn(Pass::Colour) + _painter.drawn(Pass::Shadow) - reflections - shadows, shadows,
                  reflections};

    _list.Clear();
    _painter.EndFrame();
    if (isTimed)
        glEndQuery(GL_TIME_ELAPSED);
    return {std::span(_eyeImages).first(eyes.size()), _overlays, screen};
}

Texture Pipeline::ReadBack(std::span<const DrawnImage> images)
{
    Texture::Layout layout{.width = 0};
    for (const DrawnImage& image : images) {
        layout.width += image.size.x;
        layout.height = std::max(layout.height, image.size.y);
    }

    Texture whole(layout);
    std::span<uint8_t> rest = whole.Edit();
    // Rows are written at the stride of the whole picture, so each image fills its own columns
    // only. For two images 100 pixels wide, the row length is 200 and the second image starts 400
    // bytes in.
    glPixelStorei(GL_PACK_ROW_LENGTH, layout.width);
    for (const DrawnImage& image : images) {
        glGetTextureImage(image.texture, 0, GL_RGBA, GL_UNSIGNED_BYTE, GLsizei(rest.size()), rest.data());
        rest = rest.subspan(size_t(image.size.x) * 4);
    }
    // This is state of the context, so left as it was it would skew later reads.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    return whole;
}

// Asking for a program compiles and keeps it, so the results can be dropped here.
void Pipeline::WarmUp(const Material& material)
{
    _painter.programs.For(&material, Pass::Colour);
    if (Painter::HasHoles(&material))
        _painter.programs.For(&material, Pass::Shadow);
}

void Pipeline::DrawEyes(std::span<const Eye> eyes)
{
    const float scale = Graphics::Get().renderScale();
    // The eyes become layers of one texture, and layers share one size, so eyes of different sizes
    // are drawn one by one.
    _isStereo = eyes.size() == 2 && eyes[0].size == eyes[1].size && Programs::HasStereo();
    if (_isStereo)
        _stereoScene.Fit(Canvas::SceneShape(eyes[0].size, scale, _samples, 2));
    for (size_t i = 0; i < eyes.size(); ++i)
        if (_isStereo)
            _eyes[i].BeginInLayer(eyes[i].size, _stereoScene, int(i));
        else
            _eyes[i].Begin(eyes[i].size, scale, _samples);
    for (const Camera* camera : _cameras)
        if (camera->target == Camera::Target::Eyes)
            DrawCamera(*camera, eyes, _eyes);

    // Finished only after the last camera, since all of them draw into the same canvases. The
    // first eye's target is kept for `DrawScreen`.
    for (size_t i = 0; i < eyes.size(); ++i) {
        const Target& finished = _eyes[i].Finish();
        _eyeImages[i] = finished.image();
        if (i == 0)
            _firstEye = &finished;
    }
}

std::optional<DrawnImage> Pipeline::DrawScreen(PixelSize size)
{
    if (size.x <= 0 || size.y <= 0 || !std::ranges::count(_cameras, Camera::Target::Screen, &Camera::target))
        return std::nullopt;

    _screen.Begin(size, 1, _samples, _firstEye);
    // The screen counts as a single eye with no offset from the camera, so `DrawCamera` serves for
    // it too.
    for (const Camera* camera : _cameras)
        if (camera->target == Camera::Target::Screen)
            DrawCamera(*camera, {{Eye{{}, camera->view(), size}}}, {&_screen, 1});
    return _screen.Finish().image();
}

void Pipeline::DrawOverlays()
{
    _overlays.clear();
    const Camera* head = Camera::Main();
    if (!head || !Graphics::Get().display().takesOverlays())
        return;

    Stage::Get().overlays.ForEach([&](const QuadOverlay& overlay) {
        if (!overlay.texture)
            return;
        // The targets never shrink, so later frames use them again. The reference is taken after
        // the resize, which may move them.
        _overlayTargets.resize(std::max(_overlayTargets.size(), _overlays.size() + 1));
        Target& target = _overlayTargets[_overlays.size()];
        target.Fit({{overlay.texture->width(), overlay.texture->height()}, GL_SRGB8_ALPHA8});
        DrawInto(target.framebuffer(), target.whole());
        _painter.DrawTexture(overlay.texture);

        const Transform& place = overlay.transform();
        // The pose is relative to the main camera: undoing the head's pose first makes an overlay
        // that hangs in the world shift as the head moves.
        _overlays.push_back({target.image(), Inverse(head->transform().pose()) * place.pose(), Vec2(place.scale())});
    });
}

void Pipeline::DrawCamera(const Camera& camera, std::span<const Eye> eyes, std::span<Canvas> canvases)
{
    const Pose head = camera.transform().pose();
    const Frustum frustum = camera.frustum();
    std::array<Vec3, 2> places;
    std::ranges::transform(eyes, places.begin(), [&](const Eye& eye) { return head * eye.pose.position; });
    _list.Gather(head, std::span(places).first(eyes.size()), frustum, camera.cullingMask, camera.opaqueSortMode);

    const auto lines = &camera == Camera::Main() ? DebugLines::Get().MeshSeenFrom(head.position) : nullptr;
    // A camera that draws over others and has nothing to show is left out before any light is
    // prepared for it. One that does not draw over others goes on even when empty, as its
    // background must still be laid down.
    if (camera.drawsOverOthers() && _list.seen().empty() && !lines && camera.tint.a <= 0)
        return;

    const Shot shot{.strokes = _lighting.Prepare(_painter, _list, frustum, ReflectionNear(head.position)),
                    .background = camera.drawsOverOthers() ? std::nullopt : std::optional(camera.background),
                    .clearsDepth = camera.clear != Camera::Clear::Nothing,
                    .hasSky = camera.clear == Camera::Clear::Sky,
                    .sharesDepth = camera.depthTexture};
    std::array<View, 2> views;
    for (size_t i = 0; i < eyes.size(); ++i)
        views[i] = {head * eyes[i].pose, Projection(eyes[i].fieldOfView, camera.nearClip, camera.farClip),
                    canvases[i].AreaOf(camera)};
    // `_isStereo` keeps its value from the eyes while the screen is drawn, hence the count of
    // canvases. One pass draws to the same area of both layers, and the debug lines go through
    // `DrawAlone`, which draws for one view.
    if (_isStereo && canvases.size() == 2 && views[0].area == views[1].area && !lines)
        return DrawBothEyes(canvases, views, shot, camera);

    for (size_t i = 0; i < eyes.size(); ++i) {
        DrawView(canvases[i], views[i], shot);
        if (lines)
            DrawAlone(lines, Mat4(), Graphics::Get().MaterialFor("Hidden/Overlay"));
        canvases[i].EndView(camera);
    }
}

void Pipeline::DrawBothEyes(std::span<Canvas> canvases, std::span<const View, 2> views, const Shot& shot,
                            const Camera& camera)
{
    // Finding the border by bisection relies on the strokes being sorted with the solid queues
    // first.
    const auto seeThrough = std::ranges::partition_point(
        shot.strokes, [](const Stroke& stroke) { return stroke.item->queue <= kLastSolidQueue; });
    for (size_t i = 0; i < views.size(); ++i)
        canvases[i].BeginView(views[i], shot.background, shot.clearsDepth);

    _painter.SetView(_stereoScene.framebuffer(), views);
    _painter.Draw({shot.strokes.begin(), seeThrough}, Pass::Colour, 2);
    // The sky comes after the solid things and before the see-through ones, which have to blend
    // over it.
    if (const MaterialPtr& sky = Environment::Current().sky; sky && shot.hasSky) {
        // Round each eye, as it is drawn for one.
        const auto around = [&](const View& view) {
            return DrawList::Item{.mesh = Graphics::Get().cube(),
                                  .matrix = ComposeMatrix(view.pose.position, {}, Vec3(10)),
                                  .material = sky.get()};
        };
        const DrawList::Item left = around(views[0]), right = around(views[1]);
        _painter.DrawForEachEye(std::array{Stroke{&left}, Stroke{&right}});
    }

    // A shader that reads the depth reads its own eye's layer.
    if (shot.sharesDepth || std::any_of(seeThrough, shot.strokes.end(), NeedsDepth)) {
        // Taken between the two draws, so that the depth holds solid things alone. The views are
        // then set again, because `hasSceneDepth` has changed in them.
        _stereoDepth.Fit(Canvas::DepthShape(_stereoScene.size(), 2));
        std::array<View, 2> seeing{views[0], views[1]};
        for (size_t i = 0; i < views.size(); ++i) {
            canvases[i].ShareDepthInLayer(_stereoDepth, int(i));
            seeing[i].hasSceneDepth = true;
        }
        glBindTextureUnit(kSceneDepthUnit, _stereoDepth.depth());
        _painter.SetView(_stereoScene.framebuffer(), seeing);
    }
    _painter.Draw({seeThrough, shot.strokes.end()}, Pass::Colour, 2);
    for (Canvas& canvas : canvases)
        canvas.EndView(camera);
}

// Keeps the same order as `DrawBothEyes`: solid things, sky, shared depth, see-through things. A
// change to one belongs in the other too, or the picture would depend on which path the camera
// takes.
void Pipeline::DrawView(Canvas& canvas, const View& view, const Shot& shot)
{
    const auto seeThrough = std::ranges::partition_point(
        shot.strokes, [](const Stroke& stroke) { return stroke.item->queue <= kLastSolidQueue; });

    canvas.BeginView(view, shot.background, shot.clearsDepth);
    _painter.Draw({shot.strokes.begin(), seeThrough}, Pass::Colour);
    if (const MaterialPtr& sky = Environment::Current().sky; sky && shot.hasSky)
        DrawAlone(Graphics::Get().cube(), ComposeMatrix(view.pose.position, {}, Vec3(10)), *sky);

    if (shot.sharesDepth || std::any_of(seeThrough, shot.strokes.end(), NeedsDepth))
        canvas.ShareDepth();
    _painter.Draw({seeThrough, shot.strokes.end()}, Pass::Colour);
}

void Pipeline::DrawAlone(const std::shared_ptr<Mesh>& mesh, const Mat4& matrix, const Material& material)
{
    // The stroke points to this local item, so it must not be kept beyond the call.
    const DrawList::Item item{.mesh = mesh, .matrix = matrix, .material = &material};
    _painter.Draw({{Stroke{&item}}}, Pass::Colour);
}

void Pipeline::UpdateReflections()
{
    const Environment& environment = Environment::Current();
    const std::pair<Handle, const Material*> now(environment.handle(), environment.sky.get());
    // An empty `_reflected`, as `ForgetReflections` leaves it, differs from `now` as well, so it
    // also has the sky and every probe drawn again.
    if (std::exchange(_reflected, now) != now) {
        _drawnProbes.clear();
        if (environment.sky)
            DrawCube(_skyCube, {}, {});
    }

    std::erase(_drawnProbes, Ref<ReflectionProbe>());
    Stage::Get().probes.ForEach([&](ReflectionProbe& probe) {
        // A probe is drawn once and then left alone until the list is cleared, so things that move
        // later do not show in its cube.
        if (std::ranges::count(_drawnProbes, Ref(probe)))
            return;
        _drawnProbes.emplace_back(probe);
        DrawCube(probe.cubeMap(), probe.transform().position(), probe.cullingMask);
    });
}

void Pipeline::DrawCube(const TexturePtr& cube, Vec3 centre, LayerMask layers)
{
    constexpr float kNearClip = 0.1f, kFarClip = 300;
    // In OpenGL's order of cube faces, +X, -X, +Y, -Y, +Z, -Z, so that `face` is also the layer to
    // copy into.
    const Quat faces[] = {Euler(0, 90, 0), Euler(0, -90, 0), Euler(-90, 0, 0),
                          Euler(90, 0, 0), Quat(),           Euler(0, 180, 0)};
    const int side = cube->width();
    const GLuint name = _painter.uploads.NameOf(cube, false);

    for (int face = 0; face < 6; ++face) {
        const View view{{centre, faces[face]}, Projection({}, kNearClip, kFarClip), {{}, {side, side}}};
        const Frustum frustum = Frustum::FromMatrix(view.worldToClip());
        _list.Gather(view.pose, {&centre, 1}, frustum, layers, OpaqueSortMode::Default);
        _face.Begin(view.area.size, 1, _samples);
        // No reflection is passed on, so a cube is never lit by itself while it is being drawn.
        DrawView(_face, view,
                 {_lighting.Prepare(_painter, _list, frustum, nullptr), Environment::Current().ambientHorizon});

        // Upside down, as OpenGL keeps a cube's faces.
        glNamedFramebufferTextureLayer(_cubeFramebuffer, GL_COLOR_ATTACHMENT0, name, 0, face);
        glBlitNamedFramebuffer(_face.Resolve().framebuffer(), _cubeFramebuffer, 0, 0, side, side, 0, side, side, 0,
                               GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Waits for all six faces, since the smaller levels are made from them.
    glGenerateTextureMipmap(name);
}

TexturePtr Pipeline::ReflectionNear(Vec3 point) const
{
    // The sky's cube is only the fallback: any probe is nearer than infinity, however far away it
    // stands. Of two at the same distance the first wins, and with neither sky nor probe the
    // result is null.
    TexturePtr cube = Environment::Current().sky ? _skyCube : nullptr;
    float nearest = kInfinity;
    Stage::Get().probes.ForEach([&](ReflectionProbe& probe) {
        if (const float distance = Distance(point, probe.transform().position()); distance < nearest) {
            nearest = distance;
            cube = probe.cubeMap();
        }
    });
    return cube;
}

void Pipeline::ReadTimer()
{
    GLint isReady = GL_FALSE;
    if (_isTimerDue)
        glGetQueryObjectiv(_timer, GL_QUERY_RESULT_AVAILABLE, &isReady);
    // Also returns when no query is pending, as `isReady` is then still false. Asking for a result
    // that is not ready would make the processor wait for the graphics card.
    if (!isReady)
        return;

    GLuint64 nanoseconds = 0;
    glGetQueryObjectui64v(_timer, GL_QUERY_RESULT, &nanoseconds);
    _isTimerDue = false;

    // The first frame also compiles the shaders, and Mesa's software renderer reports about the time since the
    // machine started for it.
    if (!std::exchange(_isFirstTime, false))
        _gpuSeconds = float(nanoseconds) * 1e-9f;
}

}
