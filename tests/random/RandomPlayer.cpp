/*
 * Drives the game with random input, one frame for each call of Step(). A step first ends the
 * disturbances whose time is up, then may choose a new action or jump to a checkpoint, moves the
 * head and hands towards their targets, and only then steps the engine, so that the frame sees the
 * new input. Choices set targets and countdowns that later steps work off, and the latest actions
 * are kept as text for a failure to print.
 */
#include "RandomPlayer.h"

#include "engine/Engine.h"
#include "game/core/checkpoints/StageCheckpoint.h"

namespace qel {
namespace {

ScriptedDriver& Driver()
{
    return ScriptedDriver::Get();
}

}

float RandomPlayer::Step()
{
    const float length = FrameLength();
    ScriptedDriver& driver = Driver();
    // Runs on the first step only: the targets start at the driver's present poses, so a hand that
    // nothing has moved yet stays where it is.
    if (!std::exchange(_started, true)) {
        _head.to = driver.head.pose;
        for (const Hand hand : kHands)
            _hands[hand].to = driver.hands[hand].pose;
    }

    // Running out of its own accord: the menu button is let go, focus and tracking come back.
    if (_menuHeld > 0 && --_menuHeld == 0)
        for (const Hand hand : kHands)
            driver.hands[hand].Release(ControllerButton::Menu);
    if (_focusLost > 0 && (_focusLost -= length) <= 0)
        driver.hasFocus = true;
    // Which device lost tracking is not remembered, so all of them get it back. A second loss in
    // the meantime replaces the time left, and both end together.
    if (_untracked > 0 && (_untracked -= length) <= 0) {
        driver.head.isTracked = true;
        for (const Hand hand : kHands)
            driver.hands[hand].isTracked = true;
    }

    // Standing still freezes the choice and jump countdowns and any motion half done, which goes
    // on afterwards. The countdowns above keep running.
    if (_idle > 0) {
        _idle -= length;
    } else {
        if ((_untilChoice -= length) <= 0) {
            Choose();
            Remember();
        }
        // The check for an empty list comes first because Jump() needs at least one entry to pick
        // from.
        if (!checkpoints.empty() && (_untilJump -= length) <= 0) {
            Jump();
            Remember();
        }
        Approach(driver.head.pose, _head, length);
        for (const Hand hand : kHands)
            Approach(driver.hands[hand].pose, _hands[hand], length);
    }

    // Added after the actions are noted, so a line of the history carries the time at which its
    // frame began.
    _played += length;
    Engine::Get().Step(length);
    return length;
}

void RandomPlayer::Remember()
{
    _history.push_back(fmt::format("{:.2f} s: {}", _played, _lastAction));
    if (_history.size() > 40)
        _history.pop_front();
}

std::string RandomPlayer::history() const
{
    std::string text;
    for (const std::string& line : _history)
        text += line + '\n';
    return text;
}

void RandomPlayer::Choose()
{
    _untilChoice = Chance(0.8f) ? Uniform(0.02f, 0.6f) : Uniform(0.6f, 4);
    // Each branch's chance in percent is its bound less the one before: a hand moves for 25 to 55,
    // so 30 times in a hundred.
    const float pick = Uniform(0, 100);
    ScriptedDriver& driver = Driver();
    if (pick < 25) {
        MoveHead();
    } else if (pick < 55) {
        // The second move may pick the same hand and replace this target; either way the history
        // names only the later one.
        MoveHand(AnyHand());
        if (Chance(0.3f))
            MoveHand(AnyHand());
    } else if (pick < 77) {
        Button(AnyHand());
    } else if (pick < 88) {
        const Hand hand = AnyHand();
        ScriptedDriver::Controller& controller = driver.hands[hand];
        const float angle = Uniform(0, 2 * kPi);
        controller.stick = Chance(0.3f) ? Vec2() : Uniform(0.1f, 1) * Vec2(std::cos(angle), std::sin(angle));
        controller.touched.Set(ControllerButton::Stick, controller.stick != Vec2() || Chance(0.5f));
        _lastAction = fmt::format("pushes the {} stick to ({:.2f}, {:.2f})", hand == Hand::Left ? "left" : "right",
                                  controller.stick.x, controller.stick.y);
    } else if (pick < 91) {
        const Hand hand = AnyHand();
        driver.hands[hand].Press(ControllerButton::Menu);
        // Counted in frames, not seconds: 3 keeps the button down for this engine step and the
        // next two, as Step() lets go before the fourth.
        _menuHeld = int(Uniform(1, 6));
        _lastAction = "presses the menu button";
    } else if (pick < 93) {
        driver.hasFocus = false;
        _focusLost = Chance(0.5f) ? Uniform(0.05f, 2) : Uniform(2, 20);
        _lastAction = fmt::format("loses focus for {:.1f} s", _focusLost);
    } else if (pick < 95) {
        _untracked = Uniform(0.05f, 5);
        if (Chance(0.3f))
            driver.head.isTracked = false;
        else
            driver.hands[AnyHand()].isTracked = false;
        _lastAction = fmt::format("loses tracking for {:.1f} s", _untracked);
    } else {
        _idle = Uniform(0.5f, 10);
        _lastAction = fmt::format("stands still for {:.1f} s", _idle);
    }
}

void RandomPlayer::MoveHead()
{
    // Mostly standing in the play area, at times crouching, lying on the floor, or stepping out of it and through
    // walls. A head is never under the room's floor.
    Vec3 at;
    if (Chance(0.8f))
        at = {Uniform(-1.5f, 1.5f), Uniform(1.1f, 1.9f), Uniform(-1.5f, 1.5f)};
    else
        at = {Uniform(-4, 4), Uniform(0.15f, 2.6f), Uniform(-4, 4)};
    const Quat facing = Chance(0.7f) ? Euler(Uniform(-40, 40), Uniform(-180, 180), Uniform(-10, 10)) : AnyRotation();
    _head = {{at, facing}, Chance(0.1f) ? 0 : Uniform(0.05f, 2)};
    _lastAction = fmt::format("moves the head to ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
}

void RandomPlayer::MoveHand(Hand hand)
{
    // Within reach of where the head is going, or now and then anywhere about.
    const Vec3 reach = Chance(0.9f) ? Vec3(Uniform(-0.8f, 0.8f), Uniform(-1, 0.5f), Uniform(-0.8f, 0.8f))
                                    : Vec3(Uniform(-3, 3), Uniform(-2, 2), Uniform(-3, 3));
    const Vec3 at = _head.to.position + reach;
    _hands[hand] = {{at, AnyRotation()}, Chance(0.1f) ? 0 : Uniform(0.05f, 1.5f)};
    _lastAction = fmt::format("moves the {} hand to ({:.2f}, {:.2f}, {:.2f})", hand == Hand::Left ? "left" : "right",
                              at.x, at.y, at.z);
}

void RandomPlayer::Button(Hand hand)
{
    ScriptedDriver::Controller& controller = Driver().hands[hand];
    const auto button = ControllerButton(std::uniform_int_distribution<int>(0, kControllerButtonCount - 1)(_random));
    const bool down = !controller.pressed.Has(button);
    controller.Press(button, down);
    // The trigger and the grip also rest part of the way in.
    if ((button == ControllerButton::Trigger || button == ControllerButton::Grip) && Chance(0.3f)) {
        const float value = Uniform(0, 1);
        (button == ControllerButton::Trigger ? controller.trigger : controller.grip) = value;
        // Overrides the press or release made above: a value of 0.5 counts as pressed, 0.49 as let
        // go.
        controller.pressed.Set(button, value >= 0.5f);
    }
    controller.touched.Set(button, controller.pressed.Has(button) || Chance(0.5f));
    // Calls off the timed release, which would otherwise cut short a menu press made here.
    if (button == ControllerButton::Menu)
        _menuHeld = 0;
    _lastAction = fmt::format("{} button {} of the {} hand", controller.pressed.Has(button) ? "presses" : "lets go of",
                              int(button), hand == Hand::Left ? "left" : "right");
}

void RandomPlayer::Jump()
{
    _untilJump = Uniform(5, 90);
    const std::string& to = checkpoints[std::uniform_int_distribution<size_t>(0, checkpoints.size() - 1)(_random)];
    // Splits at the first slash, so "Vault/Lift" gives the scene "Vault" and the checkpoint
    // "Lift".
    const size_t slash = to.find('/');
    const bool save = Chance(0.7f);
    StageCheckpoint::JumpToSceneWithCheckpoint(to.substr(0, slash), to.substr(slash + 1), save);
    _lastAction = fmt::format("jumps to {}{}", to, save ? "" : " without saving");
}

float RandomPlayer::FrameLength()
{
    // Of a hundred frames about 60 last one physics step, 37 last between 5 and 33 ms, and 3 are
    // hitches.
    const float pick = Uniform(0, 1);
    if (pick < 0.6f)
        return Time::kPhysicsStep;
    if (pick < 0.97f)
        return Uniform(1.f / 200, 1.f / 30);
    // A hitch, as long as the host lets a frame be.
    return Time::kLongestFrame;
}

void RandomPlayer::Approach(Pose& pose, Motion& motion, float seconds)
{
    // Taking a share of what is left gives an even pace: with 0.5 s to go and frames of 0.1 s, the
    // first covers 0.2 of the way and the next 0.25 of the remaining 0.8, which is 0.2 again. Once
    // the time is up, or was 0 from the start, the share is 1 and the pose lands on its target
    // with no division by zero.
    const float share = motion.seconds > seconds ? seconds / motion.seconds : 1;
    pose = {Lerp(pose.position, motion.to.position, share), Slerp(pose.rotation, motion.to.rotation, share)};
    motion.seconds = std::max(motion.seconds - seconds, 0.f);
}

Quat RandomPlayer::AnyRotation()
{
    return Euler(Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180));
}

}
