/*
 * Makes a head and two hands out of one frame of keys and mouse movement. Poll steers the look
 * first, so that the hands then move along the new view, and writes the outcome into the RigState.
 * Only after that does it clear the frame's presses, movement and wheel, since every earlier step
 * still reads them. The mouse drives one thing at a time: the wrist, else the hand, else the look.
 * One hand is active and works with what the crosshair finds, while the other waits.
 */
#include "engine/xr/desktop/DeskPlayer.h"

namespace qel {
namespace {

using enum DeskKey;

constexpr float kLookDegreesPerCount = 0.1f;
/// Fine enough to stand a thing upright by eye: a quarter turn is a long sweep of the mouse.
constexpr float kWristDegreesPerCount = 0.15f;
constexpr Vec2 kHandLookLimit(50, 35);
constexpr float kSteepestLook = 85;
/// As low as a squat, so that the head goes down behind waist-high cover.
constexpr float kCrouchedHeight = 0.7f;
constexpr float kCrouchSpeed = 4;

Vec2 StickOf(const DeskInput& input, DeskKey left, DeskKey right, DeskKey down, DeskKey up)
{
    // Opposite keys cancel out. A diagonal such as (1, 1) is 1.41 long and becomes (0.71, 0.71),
    // while the floor of 1 under the divisor leaves a single key at full tilt and keeps an idle
    // stick from dividing by zero.
    const Vec2 stick(input.IsDown(right) - input.IsDown(left), input.IsDown(up) - input.IsDown(down));
    return stick / std::max(Length(stick), 1.f);
}

}

void DeskPlayer::Begin(RigState& state)
{
    state.controllerModel = ControllerModel::Desk;
    _height = state.eyeHeight;
    for (const Hand hand : kHands)
        _hands[hand].Wait(head(), 0);
    Report(state, 0);
}

void DeskPlayer::Poll(RigState& state)
{
    // A key let go in another window may never be reported here, so without focus all keys are
    // dropped rather than left stuck down.
    if (!hasFocus) {
        input = {};
        for (const Hand hand : kHands)
            _hands[hand].LetGo();
    }
    // Unscaled, so that the player can still look and point while the game is paused.
    const float seconds = Time::unscaledDelta();
    Steer(state.eyeHeight, seconds);
    MoveHands(seconds);
    Report(state, seconds);
    input.NextFrame();
}

void DeskPlayer::Steer(float eyeHeight, float seconds)
{
    const Vec2 degrees = input.mouse * kLookDegreesPerCount;
    if (input.IsDown(TurnWrist))
        _hands[_active].TurnWrist(input.mouse * kWristDegreesPerCount);
    else if (input.IsDown(MoveHand))
        _handLook = glm::clamp(_handLook + degrees, -kHandLookLimit, kHandLookLimit);
    else
        _look = {Repeat(_look.x + degrees.x, 360), Clamp(_look.y + degrees.y, -kSteepestLook, kSteepestLook)};

    // Springs back to the middle of the view, by a quarter of what is left in a frame of 1/60 s.
    // While MoveHand is down the offset stays, even if TurnWrist has the mouse.
    if (!input.IsDown(MoveHand))
        _handLook = Lerp(_handLook, Vec2(), seconds * 15);
    _height = MoveTowards(_height, input.IsDown(Crouch) ? kCrouchedHeight : eyeHeight, kCrouchSpeed * seconds);
}

void DeskPlayer::MoveHands(float seconds)
{
    const Pose view = head() * Pose{{}, Euler(_handLook.y, _handLook.x, 0)};
    // Before anything asks for the active hand, so that the new one already does this frame's
    // work.
    if (input.WentDown(SwapHands)) {
        _active = Other(_active);
        _hands[_active].Resume(view);
    }
    DeskHand& hand = _hands[_active];
    const std::optional<Carried> given = hand.isOpen() ? CarriedBy(_active) : std::nullopt;
    // With a loose thing in its grip, a socket in reach is where a click would put it. What the game gave an open hand
    // is not put down by a click.
    const Collider* held = hand.held();
    const bool putsIn = held && IsLoose(*held);
    const Sight sight = _sighting.Look(view, given ? given->thing.get() : held, putsIn);
    hand.Work(view, sight, input, seconds, given);
    _hands[Other(_active)].Wait(head(), seconds);
    // The sight is from before the hand worked and the grip from after it, so a hand that closes
    // in this frame loses its sign at once, unless a click would put its thing into a socket.
    const bool intoSocket = putsIn && sight.isInReach() && sight.collider->isTrigger();
    _seesHandyThing = sight.isHandy && (!hand.isGripping() || intoSocket);
    _seesThingOutOfReach = sight.isOutOfReach && !hand.isGripping();
}

void DeskPlayer::Report(RigState& state, float seconds) const
{
    state.head.MoveTo(head(), true, seconds);
    state.hasFocus = hasFocus;
    state.fire = input.IsDown(Grab);

    for (const Hand hand : kHands) {
        const bool isLeft = hand == Hand::Left;
        ControllerState& controller = state.hands[hand];
        controller.MoveTo(_hands[hand].pose(), true, seconds);
        controller.grip = _hands[hand].isGripping();
        controller.trigger = _hands[hand].isPullingTrigger();
        controller.stick = isLeft ? StickOf(input, Left, Right, Back, Forward)
                                  : StickOf(input, StickLeft, StickRight, StickDown, StickUp);
        controller.touched = {};
        controller.pressed.Set(ControllerButton::Stick, input.IsDown(isLeft ? LeftStickClick : RightStickClick));
        controller.pressed.Set(ControllerButton::One, input.IsDown(isLeft ? LeftOne : RightOne));
        controller.pressed.Set(ControllerButton::Two, input.IsDown(isLeft ? LeftTwo : RightTwo));
        controller.pressed.Set(ControllerButton::Menu, isLeft && input.IsDown(Menu));
    }
}

std::optional<Vec2> DeskPlayer::wristTurn() const
{
    return input.IsDown(TurnWrist) ? std::optional(_hands[_active].wrist()) : std::nullopt;
}

Pose DeskPlayer::head() const
{
    return {kUp * _height, Euler(_look.y, _look.x, 0)};
}

}
