/*
 * Runs a headset as a Station: it tracks the player, offers the eyes to draw and hands the
 * finished pictures to the OpenXR runtime. Poll opens the runtime's frame and stores the located
 * eyes in _views, BeginFrame lets drawing go ahead only if they are there, and Present copies the
 * picture into swapchains and closes the frame. The calls must come in that order, as Submit reads
 * _views without a test. Where the runtime gives no frame, the devices count as untracked and the
 * mirror window sets the pace.
 */
#include "engine/Engine.h"
#include "engine/xr/Station.h"
#include "engine/xr/Window.h"
#include "engine/xr/headset/Actions.h"
#include "engine/xr/headset/Swapchain.h"

namespace qel::openxr {
namespace {

/// A runtime takes at least 16 layers, and the eyes are one of them.
constexpr size_t kMostOverlays = 15;

// An OpenXR layer begins with the fields of the base header, which makes the cast work. The result
// points into the argument, so the layer must outlive its use.
template <class Layer>
const XrCompositionLayerBaseHeader* AsLayer(const Layer& layer)
{
    return reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer);
}

/// A headset behind OpenXR, with a window that mirrors its left eye.
class Headset final : public Station {
public:
    Headset();

    void Begin(RigState& state) override;
    void Poll(RigState& state) override;
    void Vibrate(Hand hand, float strength, float seconds) override;
    void SetFoveation(FoveationLevel level) override;

    std::span<const Eye> eyes() const override { return _eyes; }
    PixelSize screenSize() const override { return _mirror.size(); }
    bool takesOverlays() const override { return true; }
    void MakeCurrent() override { _mirror.MakeCurrent(); }
    bool BeginFrame() override { return _views && _session.wantsPicture(); }
    void Present(const Picture& picture) override;

private:
    void Track(RigState& state);
    void Submit(const Picture& picture);
    XrSwapchainSubImage Fill(std::optional<Swapchain>& swapchain, const DrawnImage& image);

    // The order of these members matters: the session needs the runtime and a current OpenGL
    // context, and the actions need the session. They are destroyed in reverse, so the swapchains
    // go before the session they were made from.
    Runtime _runtime;
    Window _mirror{Window::Role::Mirror};
    Session _session{_runtime};
    Actions _actions{_session};
    std::array<std::optional<Swapchain>, 2> _eyeSwapchains;
    // Filled on first use by Fill, one for each place in the picture's list of overlays.
    std::array<std::optional<Swapchain>, kMostOverlays> _overlaySwapchains;

    Pose _head;
    std::array<Eye, 2> _eyes;
    std::optional<std::array<XrView, 2>> _views;  ///< This frame's eyes, in the runtime's own terms.
};

Headset::Headset()
{
    const auto list = [&](auto... rest) {
        return xrEnumerateViewConfigurationViews(_runtime.instance(), _runtime.system(), kStereo, rest...);
    };
    const auto views = Enumerate<XrViewConfigurationView>("measure the eyes", list, {XR_TYPE_VIEW_CONFIGURATION_VIEW});
    for (size_t i = 0; i < _eyes.size(); ++i) {
        // at() throws if the runtime reports fewer than two views, rather than reading past the
        // list.
        _eyes[i].size = {views.at(i).recommendedImageRectWidth, views.at(i).recommendedImageRectHeight};
        _eyeSwapchains[i].emplace(_session, _eyes[i].size);
    }
}

void Headset::Begin(RigState& state)
{
    state.setUpName = _runtime.name().find(kPcSetUp) != std::string::npos ? kPcSetUp : kStandaloneSetUp;
    state.trackingOrigin = _session.trackingOrigin();
    // With the origin on the floor the head starts at eye height, and otherwise the origin is
    // itself at the eyes, hence 0.
    state.head.pose.position.y = state.trackingOrigin == TrackingOrigin::FloorLevel ? state.eyeHeight : 0;
    state.hasFocus = false;
}

void Headset::Poll(RigState& state)
{
    _mirror.PollEvents([](const SDL_Event&) {});

    bool tracked = false;
    // Cleared before anything can fail, so a frame that never began cannot be drawn with the last
    // one's eyes.
    _views.reset();
    _session.Attempt([&] {
        if (_session.BeginFrame()) {
            Track(state);
            tracked = true;
        }
    });
    // Also reached if Track throws halfway, so half-read devices are marked as lost too. There may
    // have been no xrWaitFrame to hold the loop back, so the window does it.
    if (!tracked) {
        for (DeviceState* device :
             std::initializer_list<DeviceState*>{&state.head, &state.hands.left, &state.hands.right})
            device->MoveTo({}, false, 0);
        _mirror.Pace();
    }

    state.hasFocus = _session.hasFocus();
    if (_session.isOver())
        Engine::Get().RequestQuit();
}

void Headset::Track(RigState& state)
{
    _session.Locate(_session.head(), state.head);
    _actions.Poll(state);
    _head = state.head.pose;

    _views = _session.LocateEyes();
    for (size_t i = 0; _views && i < _eyes.size(); ++i) {
        const auto& [left, right, up, down] = (*_views)[i].fov;
        // Takes the eye from the play area's space into the head's. With an unturned head at
        // height 1.6, an eye at (-0.03, 1.6, 0) becomes (-0.03, 0, 0).
        _eyes[i].pose = Inverse(_head) * FromXr((*_views)[i].pose);
        // OpenXR gives signed angles in the order left, right, up, down. They become tangents with
        // down before up, so 45 degrees to the left turns into -1.
        _eyes[i].fieldOfView = {std::tan(left), std::tan(right), std::tan(down), std::tan(up)};
    }
}

void Headset::Vibrate(Hand hand, float strength, float seconds)
{
    if (_session.hasFocus())
        _session.Attempt([&] { _actions.Vibrate(hand, strength, seconds); });
}

void Headset::SetFoveation(FoveationLevel level)
{
    // The constructor has filled both eye swapchains, so they need no test. Overlays are left
    // alone.
    _session.Attempt([&] {
        for (const auto& swapchain : _eyeSwapchains)
            swapchain->SetFoveation(level);
    });
}

void Headset::Present(const Picture& picture)
{
    _session.Attempt([&] { Submit(picture); });
    if (!_mirror.isMinimised()) {
        _mirror.Draw(picture.screen.value_or(picture.eyes[0]));
        _mirror.Swap();
    }
}

void Headset::Submit(const Picture& picture)
{
    // The poses and angles go back just as the runtime gave them, so they match what the eyes were
    // drawn from.
    std::array<XrCompositionLayerProjectionView, 2> views;
    for (size_t i = 0; i < views.size(); ++i)
        views[i] = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW, nullptr, (*_views)[i].pose, (*_views)[i].fov,
                    Fill(_eyeSwapchains[i], picture.eyes[i])};
    const XrCompositionLayerProjection scene{
        XR_TYPE_COMPOSITION_LAYER_PROJECTION, nullptr, 0, _session.playArea(), uint32_t(views.size()), views.data()};

    // The layers are passed on as pointers, so these arrays must live until EndFrame returns. The
    // scene comes first because later layers are laid over earlier ones. Of 20 overlays the first
    // 15 are shown, which makes 16 layers.
    std::array<XrCompositionLayerQuad, kMostOverlays> quads;
    std::array<const XrCompositionLayerBaseHeader*, 1 + kMostOverlays> layers{AsLayer(scene)};
    const size_t quadCount = std::min(picture.overlays.size(), kMostOverlays);
    for (size_t i = 0; i < quadCount; ++i) {
        const DrawnOverlay& overlay = picture.overlays[i];
        quads[i] = {.type = XR_TYPE_COMPOSITION_LAYER_QUAD,
                    .layerFlags = XR_COMPOSITION_LAYER_BLEND_TEXTURE_SOURCE_ALPHA_BIT,
                    .space = _session.playArea(),
                    .eyeVisibility = XR_EYE_VISIBILITY_BOTH,
                    .subImage = Fill(_overlaySwapchains[i], overlay.image),
                    .pose = ToXr(_head * overlay.pose),
                    .size = {overlay.metres.x, overlay.metres.y}};
        layers[1 + i] = AsLayer(quads[i]);
    }
    _session.EndFrame(std::span(layers).first(1 + quadCount));
}

XrSwapchainSubImage Headset::Fill(std::optional<Swapchain>& swapchain, const DrawnImage& image)
{
    // A change of size needs a new swapchain, as the size of an OpenXR swapchain is fixed.
    if (!swapchain || swapchain->size() != image.size)
        swapchain.emplace(_session, image.size);
    _mirror.Copy(image, swapchain->Acquire());
    // Must come before the frame ends, since the runtime shows the image that was released last.
    swapchain->Release();
    return swapchain->image();
}

}
}

std::shared_ptr<qel::Station> qel::Station::OpenHeadset()
{
    return std::make_shared<openxr::Headset>();
}
