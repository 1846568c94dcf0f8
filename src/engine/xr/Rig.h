#pragma once

#include "engine/system/Event.h"
#include "engine/system/Roster.h"
#include "engine/system/Service.h"
#include "engine/xr/RigDriver.h"

namespace qel {

class PoseTracker;
class Transform;

/// The player's head and two controllers, read once at the start of each frame, whatever stands behind them.
class Rig : public Service<Rig> {
public:
    /// Starts with a ScriptedDriver.
    Rig();

    const DeviceState& head() const { return _now.head; }
    const ControllerState& controller(Hand hand) const { return _now.hands[hand]; }

    /// As it was a frame ago.
    const ControllerState& previous(Hand hand) const { return _before.hands[hand]; }

    bool IsDown(Hand hand, ControllerButton button) const { return controller(hand).pressed.Has(button); }

    /// Both are true for one frame.
    bool WentDown(Hand hand, ControllerButton button) const;
    bool WentUp(Hand hand, ControllerButton button) const;

    /// Whichever stick is pushed further: the "Horizontal" and "Vertical" that menus are steered by.
    Vec2 navigationAxes() const;

    /// The button "Fire1" went down in this frame. Only a mouse has it.
    bool fireWentDown() const { return _now.fire && !_before.fire; }

    /// A headset reports None until its controllers wake, and may report another later.
    ControllerModel controllerModel() const { return _now.controllerModel; }

    /// kStandaloneSetUp or kPcSetUp.
    std::string_view setUpName() const { return _now.setUpName; }

    TrackingOrigin trackingOrigin() const { return _now.trackingOrigin; }
    float eyeHeight() const { return _now.eyeHeight; }

    /// Without it the controllers' buttons and sticks are all at rest.
    bool hasFocus() const { return _now.hasFocus; }

    /// Replaces the pulse that is playing, if any. `strength` is in 0..1, and 0 stops it.
    void Vibrate(Hand hand, float strength, float seconds);

    /// Says that what the hand holds can be moved only one way from where it is held, in the world. It holds for the
    /// next frame, and is said in each frame in which it is so. A hand that cannot feel the thing pull it along, as a
    /// mouse's cannot, can be moved that way.
    void Guide(Hand hand, const HeldWay& way);

    /// Says that what the hand holds is in a place that would take it, but not turned as it is: a socket that a fuse
    /// fits only one way round. It holds for the next frame, and is said in each frame in which it is so. A hand that
    /// cannot feel the thing catch, as a mouse's cannot, then keeps it rather than letting it fall there.
    void Refuse(Hand hand);

    /// Says that the game has put the player somewhere anew, as at a checkpoint. A head that is steered, as a mouse
    /// steers it, then looks level again; a headset's head is the player's own and stays as it is.
    void LookLevel() { _driver->LookLevel(); }

    FoveationLevel foveation() const { return _foveation; }
    void setFoveation(FoveationLevel level);

    /// The object that follows the head, if there is one. Its parent is the space that poses are given in.
    Transform* headTransform() const { return _headTransform.get(); }

    /// Likewise for a hand: what the game puts in that hand hangs below it.
    Transform* handTransform(Hand hand) const { return _handTransforms[hand].get(); }

    RigDriver& driver() const { return *_driver; }
    void SetDriver(std::shared_ptr<RigDriver> driver);

    Event<> focusLost;
    Event<> focusGained;

private:
    friend PoseTracker;
    friend void InstallXr(class Engine&);

    void Update();

    /// With --debug: the way to see what a runtime really reports.
    void LogChanges() const;

    std::shared_ptr<RigDriver> _driver;
    RigState _now;
    RigState _before;
    FoveationLevel _foveation = FoveationLevel::Off;
    Roster<PoseTracker> _trackers;
    Ref<Transform> _headTransform;
    PerHand<Ref<Transform>> _handTransforms;
};

}
