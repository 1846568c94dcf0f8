#pragma once

#include "engine/math/Rotation.h"

#include <array>
#include <string_view>

namespace qel {

enum class Hand { Left, Right };

inline constexpr Hand kHands[] = {Hand::Left, Hand::Right};

constexpr Hand Other(Hand hand)
{
    return hand == Hand::Left ? Hand::Right : Hand::Left;
}

/// One T for each hand.
template <class T>
struct PerHand {
    T left{};
    T right{};

    constexpr T& operator[](Hand hand) { return hand == Hand::Left ? left : right; }
    constexpr const T& operator[](Hand hand) const { return hand == Hand::Left ? left : right; }
};

enum class ControllerButton {
    Trigger,
    Grip,
    Stick,  ///< The click of the thumbstick, or of a wand's pad.
    One,    ///< The lower face button: A or X.
    Two,    ///< The upper face button: B or Y.
    Menu,
};

inline constexpr int kControllerButtonCount = 6;

struct ControllerButtons {
    uint8_t bits = 0;

    constexpr bool Has(ControllerButton button) const { return bits >> int(button) & 1; }
    constexpr void Set(ControllerButton button, bool on)
    {
        bits = uint8_t((bits & ~(1 << int(button))) | on << int(button));
    }
};

/// `Desk` is a keyboard and a mouse, which stand in for controllers shaped like `Touch`.
enum class ControllerModel { None, Simple, ViveWand, Touch, Index, ViveCosmos, ViveWave, Desk };

/// What a height of zero in the play area means.
enum class TrackingOrigin { EyeLevel, FloorLevel };

/// How much resolution the edges of the view may lose.
enum class FoveationLevel { Off, Low, Medium, High, HighTop };

/// The names of the two set-ups: a standalone headset's runtime, and the PC's.
inline constexpr std::string_view kStandaloneSetUp = "Oculus";
inline constexpr std::string_view kPcSetUp = "SteamVR";

/// The head or a hand, in the space of the play area. While it is not tracked it rests where it was last seen.
struct DeviceState {
    Pose pose;
    Vec3 velocity;         ///< Metres per unscaled second.
    Vec3 angularVelocity;  ///< The axis, with degrees per unscaled second as its length.
    bool isTracked = false;

    /// For a driver that knows only poses: the velocities follow from the move.
    void MoveTo(const Pose& next, bool tracked, float seconds);
};

/// What the fingers do.
struct ControllerInput {
    ControllerButtons pressed;
    ControllerButtons touched;  ///< A button that is pressed is touched too, and so is a stick that is pushed.
    float trigger = 0;          ///< 0..1. The rig presses the button as it passes half way.
    float grip = 0;             ///< Likewise.
    Vec2 stick;                 ///< x right and y forward, each in -1..1.
};

/// Its origin is in the palm. z is where a pointer would aim, and y is up when the thumb is.
struct ControllerState : DeviceState, ControllerInput {};

/// All that a driver reports in one frame.
struct RigState {
    DeviceState head;  ///< Between the eyes.
    PerHand<ControllerState> hands;
    ControllerModel controllerModel = ControllerModel::None;
    std::string_view setUpName = kStandaloneSetUp;
    TrackingOrigin trackingOrigin = TrackingOrigin::FloorLevel;
    float eyeHeight = 1.65f;  ///< Of the player, standing.
    bool hasFocus = true;
    bool fire = false;  ///< The left button of the mouse.
};

/// The one way that a held thing can go, as a drawer slides or a lever swings.
struct HeldWay {
    Vec3 at;    ///< The point where it is held.
    Vec3 way;   ///< The direction in which that point goes as the thing's value grows.
    Vec2 room;  ///< How far in metres that point can still go back and on.
    float perDegree =
        0;  ///< For a thing that turns, the metres that point goes for each degree; 0 for one that slides.
};

}
