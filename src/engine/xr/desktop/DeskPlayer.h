#pragma once

#include "engine/xr/RigDriver.h"
#include "engine/xr/desktop/DeskHand.h"

namespace qel {

/// Makes a head and two controllers of a keyboard and a mouse.
class DeskPlayer final : public RigDriver {
public:
    void Begin(RigState& state) override;
    void Poll(RigState& state) override;
    void Guide(Hand hand, const HeldWay& way) override { _hands[hand].Guide(way); }
    void Refuse(Hand hand) override { _hands[hand].Refuse(); }
    void LookLevel() override
    {
        _look.y = 0;
        _handLook = {};
    }

    /// Whether a click would reach for something, or put what the hand holds into a socket.
    bool seesHandyThing() const { return _seesHandyThing; }

    /// Whether the crosshair is on such a thing that is too far away to take.
    bool seesThingOutOfReach() const { return _seesThingOutOfReach; }

    /// The active hand's roll and tilt in degrees, while the player turns its wrist.
    std::optional<Vec2> wristTurn() const;

    /// Whoever owns the window keeps these up to date. Poll uses up the frame's presses and movement.
    DeskInput input;
    bool hasFocus = true;

private:
    void Steer(float eyeHeight, float seconds);
    void MoveHands(float seconds);
    void Report(RigState& state, float seconds) const;
    Pose head() const;

    Vec2 _look;      ///< Degrees right and down.
    Vec2 _handLook;  ///< Likewise, from the head's: where the active hand has been moved to.
    float _height = 0;
    PerHand<DeskHand> _hands{DeskHand(Hand::Left), DeskHand(Hand::Right)};
    Hand _active = Hand::Right;
    Sighting _sighting;
    bool _seesHandyThing = false;
    bool _seesThingOutOfReach = false;
};

}
