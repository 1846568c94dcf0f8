/*
 * Keeps the OpenXR session in step with the runtime and places devices and eyes in the play area.
 * BeginFrame first closes a frame that was left open, then handles events, and waits for a new
 * frame only while the session runs. The predicted display time from that wait is what the
 * locating calls and EndFrame use, so they belong between the two. Failures surface as an Error,
 * and Lose puts the state at rest after one.
 */
#include "engine/xr/headset/Session.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace qel::openxr {
namespace {

// Needs all the wanted bits, not just some: flags of 1 do not satisfy a wanted 3.
constexpr bool HasAll(XrFlags64 flags, XrFlags64 wanted)
{
    return (flags & wanted) == wanted;
}

}

Session::Session(const Runtime& runtime) : _runtime(runtime), _handle(runtime.CreateSession())
{
    const auto spaces = Enumerate<XrReferenceSpaceType>(
        "list the spaces", [&](auto... list) { return xrEnumerateReferenceSpaces(handle(), list...); });
    // The stage space has its origin on the floor, but a runtime need not offer it. The local
    // space is one it must have, with its origin near the head's starting place.
    const bool knowsFloor = std::ranges::count(spaces, XR_REFERENCE_SPACE_TYPE_STAGE) > 0;
    _trackingOrigin = knowsFloor ? TrackingOrigin::FloorLevel : TrackingOrigin::EyeLevel;
    _playArea = CreateSpace(knowsFloor ? XR_REFERENCE_SPACE_TYPE_STAGE : XR_REFERENCE_SPACE_TYPE_LOCAL);
    _head = CreateSpace(XR_REFERENCE_SPACE_TYPE_VIEW);
}

bool Session::BeginFrame()
{
    // A frame begun but never handed in, for want of located eyes for instance, is closed here
    // with no layers.
    EndFrame({});
    PollEvents();
    if (!_running)
        return false;
    Require(xrWaitFrame(handle(), nullptr, &_frame), "wait for a frame");
    Require(xrBeginFrame(handle(), nullptr), "begin a frame");
    // Set only after xrBeginFrame has succeeded, so EndFrame never closes a frame that did not
    // open.
    _frameBegun = true;
    return true;
}

void Session::EndFrame(std::span<const XrCompositionLayerBaseHeader* const> layers)
{
    // The flag is cleared before the runtime is called, so a second call does nothing and a failed
    // one is not repeated.
    if (!std::exchange(_frameBegun, false))
        return;
    XrFrameEndInfo info{XR_TYPE_FRAME_END_INFO};
    info.displayTime = displayTime();
    info.environmentBlendMode = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
    info.layerCount = uint32_t(layers.size());
    info.layers = layers.data();
    Require(xrEndFrame(handle(), &info), "hand in a frame");
}

void Session::Locate(XrSpace space, DeviceState& device) const
{
    XrSpaceVelocity velocity{XR_TYPE_SPACE_VELOCITY};
    // The velocity hangs on the location's next pointer, so one call fills both.
    XrSpaceLocation location{XR_TYPE_SPACE_LOCATION, &velocity};
    Require(xrLocateSpace(space, _playArea, displayTime(), &location), "locate a device");

    const bool found =
        HasAll(location.locationFlags, XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT);
    // Comes before the measured velocities are written, so that they replace what MoveTo has
    // worked out.
    device.MoveTo(FromXr(location.pose), found, Time::unscaledDelta());

    // What the runtime has measured is better than what follows from two poses.
    if (found && velocity.velocityFlags & XR_SPACE_VELOCITY_LINEAR_VALID_BIT)
        device.velocity = FromXr(velocity.linearVelocity);
    if (found && velocity.velocityFlags & XR_SPACE_VELOCITY_ANGULAR_VALID_BIT)
        device.angularVelocity = AngularFromXr(velocity.angularVelocity);
}

std::optional<std::array<XrView, 2>> Session::LocateEyes() const
{
    const XrViewLocateInfo info{XR_TYPE_VIEW_LOCATE_INFO, nullptr, kStereo, displayTime(), _playArea};
    XrViewState state{XR_TYPE_VIEW_STATE};
    std::array<XrView, 2> eyes{{{XR_TYPE_VIEW}, {XR_TYPE_VIEW}}};
    uint32_t count = 0;
    Require(xrLocateViews(handle(), &info, &state, uint32_t(eyes.size()), &count, eyes.data()), "locate the eyes");
    // Both bits are needed, as the contents of the poses are undefined without them.
    if (!HasAll(state.viewStateFlags, XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT))
        return std::nullopt;
    return eyes;
}

XrSpace Session::CreateSpace(XrReferenceSpaceType type) const
{
    const XrReferenceSpaceCreateInfo info{XR_TYPE_REFERENCE_SPACE_CREATE_INFO, nullptr, type, kIdentity};
    XrSpace space = XR_NULL_HANDLE;
    Require(xrCreateReferenceSpace(handle(), &info, &space), "create a space");
    return space;
}

void Session::PollEvents()
{
    for (;;) {
        // Made anew for each event, because the runtime overwrites the type, which must be set
        // again before the next call.
        XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
        const XrResult result = xrPollEvent(_runtime.instance(), &event);
        Require(result, "hear from the runtime");
        // An empty queue is reported as a success code, so Require lets it through to this test.
        if (result == XR_EVENT_UNAVAILABLE)
            return;
        if (event.type == XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING)
            throw Error("the runtime is closing");
        if (event.type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED)
            Enter(reinterpret_cast<const XrEventDataSessionStateChanged&>(event).state);
    }
}

void Session::Enter(XrSessionState state)
{
    _state = state;
    // OpenXR allows a session to begin only once it is ready. After a stop it may become ready
    // again, and then it starts anew from here.
    if (state == XR_SESSION_STATE_READY) {
        const XrSessionBeginInfo info{XR_TYPE_SESSION_BEGIN_INFO, nullptr, kStereo};
        Require(xrBeginSession(handle(), &info), "begin the session");
        _running = true;
    } else if (state == XR_SESSION_STATE_STOPPING) {
        // Cleared first, so the session does not count as running even if ending it fails.
        _running = false;
        Require(xrEndSession(handle()), "end the session");
    } else if (state == XR_SESSION_STATE_LOSS_PENDING) {
        throw Error("the runtime has given up the session");
    }
}

void Session::Lose(std::string_view why)
{
    Log::Error("The headset is lost: {0}", why);
    _state = XR_SESSION_STATE_LOSS_PENDING;
    _running = false;
    // Forgets an open frame, so the next EndFrame returns without calling a runtime that may be
    // gone.
    _frameBegun = false;
}

}
