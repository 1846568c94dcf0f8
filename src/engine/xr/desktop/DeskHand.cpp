#include "engine/xr/desktop/DeskHand.h"

namespace qel {
namespace {

// Places are the right hand's, in metres from the eye.
constexpr Vec3 kRest(0.2f, -0.2f, 0.45f);
constexpr Vec3 kHover(0.08f, -0.1f, -0.1f);  ///< From the thing: below it and to the side, clear of the crosshair.
constexpr float kNearest = 0.25f;
constexpr float kNotch = 0.08f;
/// What turns goes round by this much for each notch, wherever it is held: as fine as the clicks of a ratchet, so that
/// it can be stopped at any of them.
constexpr float kNotchDegrees = 15;
constexpr float kTouchDepth = 0.01f;
constexpr float kClearance = 0.1f;  ///< Between the middle of a thing that is put down and the surface.
constexpr float kWallGap = 0.15f;   ///< Between a resting hand and a wall.
constexpr float kArrived = 0.02f;
/// Of a way one metre long, the least that counts as going up the screen, or across it, for a drag.
constexpr float kLeastShownWay = 0.4f;
constexpr float kStill = 1e-5f;  ///< A hand that the look moves less than this has not been dragged.
constexpr float kLostDistance = 0.5f;
constexpr float kDroppedDistance = 0.2f;  ///< From a loose thing, which stays in a hand that holds it.

// In seconds.
constexpr float kEase = 0.03f;
constexpr float kFeelTime = 0.04f;  ///< A few steps of physics, in which a touch is noticed.
constexpr int kFeelFrames = 2;      ///< However long the frames are, the game takes a frame to answer a grip.
constexpr float kSettleTime = 0.15f;
constexpr float kClickTime = 0.15f;  ///< A button that is let go this soon after the hand closed was a click.
constexpr float kLostTime = 0.5f;
constexpr float kSwingTime = 0.16f;

constexpr float kTopSpeed = 10;  ///< Any faster, and what it holds could not keep up.
constexpr Vec3 kThrowVelocity(0, 1.2f, 6.5f);

/// How far the head turns, in degrees, before a waiting hand is drawn along.
constexpr float kSlack = 50;

/// Likewise for a hand that keeps hold of something fixed, as an arm holds a crank at one's side while one looks ahead.
constexpr float kHoldingSlack = 90;

Vec3 Mirrored(Vec3 place, Hand side)
{
    return {side == Hand::Left ? -place.x : place.x, place.y, place.z};
}

Vec3 Ahead(float distance)
{
    return kForward * distance;
}

}

DeskHand::DeskHand(Hand side) : _side(side), _local{RestPlace()} {}

void DeskHand::Work(const Pose& view, const Sight& sight, const DeskInput& input, float seconds,
                    const std::optional<Carried>& given)
{
    // What is kept in hand and cannot come along stays where it is while the player looks about: the wheel still winds
    // a crank that is no longer in sight.
    const bool holdsFixed = _step == Step::Keeping && _thing && !IsLoose(*_thing);
    const Pose lastView = _view;
    _view = holdsFixed ? Pose{view.position, RotateTowards(view.rotation, _view.rotation, kHoldingSlack)} : view;
    if (_step == Step::Dragging && _guide && _guide->perDegree > 0)
        Drag(lastView, *_guide);
    _given = given && _step == Step::Open ? std::optional(given->nose) : std::nullopt;
    _stepTime += seconds;
    ++_framesInStep;
    Stretch(input.wheel);
    _guide.reset();
    Decide(sight, input);
    MindHold(seconds);

    // A click to use a thing lasts until the hand has got there.
    _wantsUse = input.IsDown(DeskKey::Use) || (_wantsUse && !_trigger && sight.isHandy);
    const bool reachesToUse = _wantsUse && _step == Step::Open && sight.isHandy && !_given;
    if (_step == Step::Throwing || _step == Step::FollowingThrough)
        _local.position += kThrowVelocity * seconds;
    else if (!isLettingGo())
        Move(Goal(sight, reachesToUse), sight.distance, seconds);

    _pointing = _pointing && input.IsDown(DeskKey::Grab);
    _trigger = _pointing || (_wantsUse && (!reachesToUse || _trigger || _timeAtGoal >= kFeelTime));
}

void DeskHand::Wait(const Pose& view, float seconds)
{
    _pointing = _wantsUse = _trigger = false;
    _given.reset();
    _guide.reset();
    if (_step == Step::Dragging)
        Enter(Step::Keeping);
    MindHold(seconds);

    if (_step == Step::Keeping) {
        _view = {view.position, RotateTowards(view.rotation, _view.rotation, kSlack)};
    } else {
        LetGo();
        _view = view;
        Move(RestPlace(), Sight().distance, seconds);
    }
}

void DeskHand::Resume(const Pose& view)
{
    _local = Inverse(view) * pose();
    _view = view;
    if (isGripping())
        _place = _local.position;
}

void DeskHand::TurnWrist(Vec2 degrees)
{
    _wrist = {_wrist.x + degrees.x, Clamp(_wrist.y + degrees.y, -90, 90)};
}

void DeskHand::LetGo()
{
    Enter(Step::Open);
    _place.reset();
    _stretched = false;
    _slideSense = 0;
    _dragOffset.reset();
    _thing = nullptr;
    _wrist = {};
}

void DeskHand::Enter(Step step)
{
    _step = step;
    _putDown = _refused = false;
    _stepTime = _timeAtGoal = _timeApart = 0;
    _framesInStep = 0;
}

void DeskHand::Decide(const Sight& sight, const DeskInput& input)
{
    const bool clicked = input.WentDown(DeskKey::Grab) || input.WentDown(DeskKey::Keep);
    if (input.WentDown(DeskKey::Throw) && _step != Step::Throwing)
        Enter(Step::Throwing);

    switch (_step) {
    case Step::Open:
        if (clicked)
            Reach(sight, input.WentDown(DeskKey::Keep));
        break;
    case Step::Reaching:
        if (_timeAtGoal >= kFeelTime)
            Enter(_keep ? Step::Keeping : Step::Dragging);
        break;
    case Step::Dragging:
        if (input.WentDown(DeskKey::Keep))
            Enter(Step::Keeping);
        else if (!input.IsDown(DeskKey::Grab))
            EndDrag();
        break;
    case Step::Keeping:
        if (clicked)
            PutDown(sight);
        break;
    case Step::PuttingDown:
        // A socket that will not take the thing as it is held leaves it in the hand, to be turned and tried again,
        // rather than let it drop there.
        if (_timeAtGoal >= kSettleTime && _refused) {
            Enter(Step::Keeping);
        } else if (_timeAtGoal >= kSettleTime) {
            LetGo();
            _putDown = true;
        } else
            FollowPutAt();
        break;
    case Step::Throwing:
        if (_stepTime >= kSwingTime)
            Enter(Step::FollowingThrough);
        break;
    case Step::FollowingThrough:
        if (_stepTime >= kFeelTime)
            LetGo();
        break;
    }
}

void DeskHand::Reach(const Sight& sight, bool keep)
{
    _keep = keep;
    _pointing = !keep && !sight.isHandy && !_stretched;
    if (_pointing)
        return;
    Enter(Step::Reaching);
    if (sight.isHandy && !_stretched) {
        _thing = sight.collider;
        _place = Ahead(sight.distance + kTouchDepth);
    }
}

void DeskHand::EndDrag()
{
    if (_stepTime <= kClickTime && _thing && _thing->body())
        Enter(Step::Keeping);
    else
        LetGo();
}

void DeskHand::PutDown(const Sight& sight)
{
    if (!_thing || !IsLoose(*_thing) || !sight.isInReach() || _stretched)
        return LetGo();

    // A small trigger is a socket, which the thing has to enter as far as its middle. It is the thing that goes
    // there, not the hand that holds it by an end or an edge.
    Enter(Step::PuttingDown);
    const Collider& onto = *sight.collider;
    const float depth = onto.isTrigger() ? (Inverse(_view) * CentreOf(onto)).z : sight.distance - kClearance;
    _putAt = Ahead(std::max(depth, kNearest));
    _heldAt = Inverse(_local) * (Inverse(_view) * CentreOf(*_thing));
    FollowPutAt();
}

/// The hand turns as it goes, and what it holds turns with it.
void DeskHand::FollowPutAt()
{
    _place = _putAt - _local.rotation * _heldAt;
}

void DeskHand::Stretch(float notches)
{
    if (notches == 0)
        return;
    if (_guide && isGripping())
        return Slide(notches, *_guide);
    // An open hand reaches out along the line of sight, for what the crosshair is on. What is held goes out along its
    // own line from the eye, and so stays beside the crosshair rather than coming in front of what it is aimed at.
    const Vec3 from = _stretched ? *_place : isGripping() ? _local.position : Ahead(_local.position.z);
    const float length = Length(from) + notches * kNotch;

    // Drawn all the way in, an open hand goes back to minding itself.
    _stretched = length >= kNearest || _step != Step::Open;
    _place = _stretched ? std::optional(Normalised(from) * Clamp(length, kNearest, Sight::kReach)) : std::nullopt;
}

/// A drawer or a lever goes its own way, which may run across the line of sight, and a hand that reached along that
/// line would soon slip off it. The wheel moves the hand the way that the thing goes instead, and no further than the
/// thing can follow. Turned forward, it pushes the thing away from the player, to the right or up, whichever way the
/// thing mostly goes there, and turned back it draws it in, to the left or down. That sense is taken at the first
/// notch and holds until the hand lets go: the way of a wheel or a crank turns as it goes round, and a hand that judged
/// it afresh at each notch would turn it back and forth. For the same reason each notch starts from where the thing is
/// held, and not from where the last one sent the hand: sent straight on, notch after notch, a hand would wander
/// outwards off a crank's handle.
void DeskHand::Slide(float notches, const HeldWay& guide)
{
    const Vec3 way = Inverse(_view.rotation) * guide.way;
    const Vec3 heldAt = Inverse(_view) * guide.at;
    if (_slideSense == 0) {
        const Vec3 size = glm::abs(way);
        const float mostly = size.z >= size.x && size.z >= size.y ? way.z : size.x >= size.y ? way.x : way.y;
        _slideSense = mostly >= 0 ? 1.f : -1.f;
        // Along the way, the hand goes by the held point, so that the thing goes as far as it can and no further.
        const Vec3 offset = _local.position - heldAt;
        _heldOffset = offset - way * Dot(offset, way);
    }
    const Vec3 from = heldAt + _heldOffset;

    // The hand may still be on its way to where earlier notches sent it.
    const float ahead = _place ? Dot(*_place - from, way) : 0;
    const float notch = guide.perDegree > 0 ? kNotchDegrees * guide.perDegree : kNotch;
    const float along = Clamp(ahead + notches * notch * _slideSense, -guide.room.x, guide.room.y);
    _place = from + way * along;
    _stretched = true;
}

/// A drag carries the hand with the look. Round a pivot, that can take it straight over the pivot, or along a lever
/// rather than round it, and the lever turns back or not at all. For a thing that turns, the hand goes the way that the
/// game shows instead: as far as the look moved it up the screen, or across it for a drag that is mostly sideways,
/// for as little of that way as shows in that direction. A way that barely shows so, as that of a knob coming
/// straight at the player, takes a drag up or to the right as a turn onwards. Each step starts from where the thing
/// is held, as a notch of the wheel does, so that the hand stays on the handle as it swings round. What slides
/// follows the hand as before: a drawer goes only along its runners anyway.
void DeskHand::Drag(const Pose& lastView, const HeldWay& guide)
{
    const Vec3 from = lastView * _local.position;
    const Vec3 wanted = _view * _local.position - from;
    if (Length(wanted) < kStill)
        return;
    if (!_dragOffset) {
        const Vec3 offset = from - guide.at;
        _dragOffset = offset - guide.way * Dot(offset, guide.way);
    }
    const Vec3 seen = Inverse(_view.rotation) * wanted;
    const Vec3 screen = _view.rotation * (std::abs(seen.y) >= std::abs(seen.x) ? kUp : kRight);
    const float shown = Dot(guide.way, screen);
    const float sense = std::abs(shown) < kLeastShownWay ? 1.f : Sign(shown);
    // A thing that lags behind the hand, as one moved by physics does, keeps the lead that the hand has over it.
    const float lead = Dot((_place ? lastView * *_place : from) - guide.at, guide.way);
    const float along = Clamp(lead + Dot(wanted, screen) / (sense * std::max(std::abs(shown), kLeastShownWay)),
                              -guide.room.x, guide.room.y);
    _place = Inverse(_view) * (guide.at + *_dragOffset + guide.way * along);
}

/// The game may have refused the thing, or taken it away (to a belt, say). The hand should not stay closed on nothing.
void DeskHand::MindHold(float seconds)
{
    if (_step != Step::Keeping || _thing.handle() == Handle())
        return;
    const float furthest = _thing && IsLoose(*_thing) ? kDroppedDistance : kLostDistance;
    const bool isApart = !_thing || DistanceTo(*_thing, pose().position) > furthest;
    _timeApart = isApart ? _timeApart + seconds : 0;
    if (_timeApart > kLostTime)
        LetGo();
}

/// The game takes a frame to see a hand open, in which the hand still holds what it put down. Were it to turn away in
/// a long frame, it would turn that out of its socket before it was let go there.
bool DeskHand::isLettingGo() const
{
    return _putDown && (_framesInStep < kFeelFrames || _stepTime < kFeelTime);
}

Vec3 DeskHand::RestPlace() const
{
    return Mirrored(kRest, _side);
}

Vec3 DeskHand::Goal(const Sight& sight, bool toUse) const
{
    // A hand that has just closed waits for the game to take the thing, which it takes where the hand is then: moved
    // away in a long frame, it would hold the thing at arm's length, and soon drop it.
    const bool closing = isGripping() && (_framesInStep < kFeelFrames || _stepTime < kFeelTime);
    if (closing && _step != Step::Throwing)
        return _local.position;
    const bool carries = _step == Step::Keeping && !_stretched && _thing && IsLoose(*_thing);
    if (_place && !carries)
        return *_place;
    if (_step == Step::Open && sight.isHandy && !_given)
        return Ahead(sight.distance) + (toUse ? Ahead(kTouchDepth) : Mirrored(kHover, _side));

    // Drawn back from a wall that is closer than where it would rest.
    return RestPlace() * Clamp(sight.distance / (kRest.z + kWallGap), 0.5f, 1);
}

void DeskHand::Move(Vec3 goal, float aimDistance, float seconds)
{
    const float share = 1 - std::exp(-seconds / kEase);
    _local.position = MoveTowards(_local.position, Lerp(_local.position, goal, share), kTopSpeed * seconds);
    _timeAtGoal = Distance(_local.position, goal) < kArrived ? _timeAtGoal + seconds : 0;

    // What is being put down arrives turned as the player last saw it.
    if (_step == Step::PuttingDown)
        return;

    // It aims at the crosshair, so that a beam or a shot lands there. What it was given it turns so that the thing's
    // own line runs there from its nose. A hand that points turns there at once: a click on a menu, made just as the
    // mouse came onto a button, is on that button.
    const Vec3 crosshair = Ahead(std::max(aimDistance, _local.position.z + kRest.z));
    const Vec3 from = _given ? _local * _given->position : _local.position;
    const Quat aim = LookRotation(crosshair - from) * Euler(_wrist.y, 0, -_wrist.x);
    _local.rotation = Slerp(_local.rotation, _given ? aim * Inverse(_given->rotation) : aim, _pointing ? 1 : share);
}

}
