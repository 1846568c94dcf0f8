#pragma once

#include "engine/xr/RigDriver.h"

#include <vector>

namespace qel {

/// The player of a headless engine, who stands still until told otherwise. What is set here holds until it is set
/// again, and reaches the rig at the start of the next frame. Velocities follow from the poses.
class ScriptedDriver final : public RigDriver {
public:
    struct Device {
        Pose pose;  ///< In the space of the play area.
        bool isTracked = true;
    };

    struct Controller : Device, ControllerInput {
        /// The trigger and the grip go all the way.
        void Press(ControllerButton button, bool down = true);
        void Release(ControllerButton button) { Press(button, false); }
    };

    struct Pulse {
        Hand hand;
        float strength;
        float seconds;
        int64_t frame;
    };

    /// Throws unless the running engine is headless.
    static ScriptedDriver& Get();

    ScriptedDriver();

    /// The pulses since the last call, or the latest few thousand of them.
    std::vector<Pulse> TakePulses();

    void Begin(RigState& state) override { Report(state, 0); }
    void Poll(RigState& state) override;
    void Vibrate(Hand hand, float strength, float seconds) override;

    Device head;
    PerHand<Controller> hands;
    ControllerModel controllerModel = ControllerModel::Touch;
    std::string_view setUpName = kStandaloneSetUp;
    TrackingOrigin trackingOrigin = TrackingOrigin::FloorLevel;
    float eyeHeight = RigState().eyeHeight;
    bool hasFocus = true;
    bool fire = false;

private:
    void Report(RigState& state, float seconds) const;

    std::vector<Pulse> _pulses;
};

}
