#pragma once

#include "engine/xr/RigState.h"
#include "engine/xr/headset/Runtime.h"

#include <optional>
#include <span>

namespace qel::openxr {

inline constexpr XrViewConfigurationType kStereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;

/// The game's turn in the headset: its life cycle, its frames and the space of the play area.
class Session {
public:
    /// Needs a current OpenGL context, which must outlive it.
    explicit Session(const Runtime& runtime);

    const Runtime& runtime() const { return _runtime; }
    XrSession handle() const { return _handle.get(); }
    XrSpace playArea() const { return _playArea; }
    XrSpace head() const { return _head; }
    TrackingOrigin trackingOrigin() const { return _trackingOrigin; }

    bool hasFocus() const { return _state == XR_SESSION_STATE_FOCUSED; }

    /// The player has quit from the runtime's own menu, or the runtime is gone.
    bool isOver() const { return _state == XR_SESSION_STATE_EXITING || _state == XR_SESSION_STATE_LOSS_PENDING; }

    /// Does some work with the runtime, unless the session is over. An Error is logged, and ends it.
    template <class Work>
    void Attempt(const Work& work)
    try {
        if (!isOver())
            work();
    } catch (const Error& error) {
        Lose(error.what());
    }

    /// Follows the runtime's lead, and waits for the next frame. False if it wants none just now.
    bool BeginFrame();

    /// Does nothing unless a frame has begun.
    void EndFrame(std::span<const XrCompositionLayerBaseHeader* const> layers);

    /// Whether a frame has begun whose picture would be seen.
    bool wantsPicture() const { return _frameBegun && _frame.shouldRender; }
    XrTime displayTime() const { return _frame.predictedDisplayTime; }

    /// Both are for the moment at which this frame will be shown.
    void Locate(XrSpace space, DeviceState& device) const;
    std::optional<std::array<XrView, 2>> LocateEyes() const;

private:
    XrSpace CreateSpace(XrReferenceSpaceType type) const;
    void PollEvents();
    void Enter(XrSessionState state);
    void Lose(std::string_view why);

    const Runtime& _runtime;
    Owned<XrSession, xrDestroySession> _handle;  ///< Its spaces end with it.
    XrSpace _playArea = XR_NULL_HANDLE;
    XrSpace _head = XR_NULL_HANDLE;
    TrackingOrigin _trackingOrigin = TrackingOrigin::FloorLevel;
    XrSessionState _state = XR_SESSION_STATE_UNKNOWN;
    XrFrameState _frame{XR_TYPE_FRAME_STATE};
    bool _running = false;
    bool _frameBegun = false;
};

}
