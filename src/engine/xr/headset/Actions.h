#pragma once

#include "engine/xr/headset/Session.h"

namespace qel::openxr {

/// The controllers' poses, buttons and motors, bound for each kind that the game knows.
class Actions {
public:
    enum Id {
        Palm,
        Aim,
        Haptic,
        Trigger,
        Grip,
        Stick,
        StickClick,
        OneClick,
        TwoClick,
        MenuClick,
        TriggerTouch,
        StickTouch,
        OneTouch,
        TwoTouch,
        kCount,
    };

    explicit Actions(const Session& session);

    /// Only during a frame.
    void Poll(RigState& state) const;
    void Vibrate(Hand hand, float strength, float seconds) const;

private:
    void CreateActions();
    void SuggestBindings();
    XrSpace CreateSpace(Id pose, Hand hand) const;

    void ReadPose(Hand hand, DeviceState& device) const;
    ControllerInput ReadInput(Hand hand) const;
    ControllerModel ReadModel(Hand hand) const;

    /// Gives the value at rest for an action that the controller lacks.
    template <class State>
    auto Read(XrResult (*get)(XrSession, const XrActionStateGetInfo*, State*), XrStructureType type, Id id,
              Hand hand) const;

    const Session& _session;
    Owned<XrActionSet, xrDestroyActionSet> _set;  ///< Its actions end with it.
    std::array<XrAction, kCount> _actions{};
    PerHand<XrPath> _hands;
    PerHand<XrSpace> _palms;
    PerHand<XrSpace> _aims;
    std::vector<std::pair<XrPath, ControllerModel>> _models;
};

}
