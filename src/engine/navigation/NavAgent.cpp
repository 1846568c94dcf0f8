/*
 * Moves an object along a NavPath while steering round other agents. Navigation's surfaces give it
 * a mesh to stand on, and the grid gives it its neighbours. Update makes sure of the footing,
 * plans a pending path, then turns, walks and looks for a jam, in that order, because the later
 * steps need the path that KeepFooting made. The path holds the position on the mesh and the
 * transform is written from it. A transform that differs from `_leftAt` means that something else
 * moved the object.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"

namespace qel {
namespace {

constexpr float kArrived = 0.01f;
constexpr float kLookAhead = 2;
constexpr float kPassingRoom = 0.05f;

// Seconds in a jam before an agent gives way. The newer of two does so first, and the older only if that did not help.
constexpr float kShortPatience = 0.3f;
constexpr float kLongPatience = 3;
constexpr float kGivingWay = 1.2f;

}

void NavAgent::Describe(TypeBuilder<NavAgent>& type)
{
    type.Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        .Field("turnsItself", &NavAgent::turnsItself);
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable()
{
    Navigation& navigation = Navigation::Get();
    navigation.agents.Add(*this);
    _joined = ++navigation.joined;
    navigation.grid.Place(*this);
}

void NavAgent::OnDisable()
{
    Navigation& navigation = Navigation::Get();
    navigation.agents.Remove(*this);
    navigation.grid.Remove(*this);
    // Without `_leftAt`, KeepFooting looks for a mesh afresh once the agent is enabled again.
    // `_stopped` is left as it was.
    _destination = _leftAt = std::nullopt;
    _velocity = {};
    _pathPending = _hasPath = false;
    _jamTime = _retreatTime = 0;
}

bool NavAgent::SetDestination(Vec3 destination)
{
    if (!isActiveAndEnabled() || !KeepFooting()) {
        Log::Warning(*this, "An agent that is on no navigation mesh was given a destination");
        return false;
    }
    const std::optional<Vec3> onMesh = _path->mesh().ClosestPoint(destination, kReach);
    if (!onMesh) {
        Log::Warning(*this, "The destination ({}, {}, {}) is off the navigation mesh", destination.x, destination.y,
                     destination.z);
        return false;
    }
    _destination = onMesh;
    // Planning waits for Update, so several calls before it cost one search.
    _pathPending = true;
    return true;
}

float NavAgent::remainingDistance() const
{
    return _hasPath ? _path->length() : 0;
}

Vec3 NavAgent::steeringPoint() const
{
    return _hasPath ? _path->corner() : transform().position();
}

bool NavAgent::hasWayToGo() const
{
    return !_stopped && remainingDistance() > kArrived;
}

bool NavAgent::KeepFooting()
{
    const Vec3 position = transform().position();
    // Within a millimetre of where it left the object, it still stands on the same mesh. Anything
    // more counts as a move from outside, which drops the path and the velocity but plans again
    // for a destination it has.
    if (_surface && _surface->isActiveAndEnabled() && _leftAt && Distance(*_leftAt, position) < 1e-3f)
        return true;

    std::optional<Vec3> nearest;
    _surface = nullptr;
    Navigation::Get().surfaces.ForEach([&](NavSurface& surface) {
        const std::optional<Vec3> point = surface.mesh()->ClosestPoint(position, kReach);
        if (point && (!nearest || Distance(position, *point) < Distance(position, *nearest))) {
            nearest = point;
            _surface = surface;
        }
    });
    _velocity = {};
    _hasPath = false;
    _pathPending = nearest && _destination;
    if (!nearest)
        return false;

    _path = std::make_unique<NavPath>(_surface->mesh(), *nearest);
    transform().setPosition(*nearest);
    _leftAt = transform().position();
    return true;
}

void NavAgent::Update()
{
    if (!_destination || !KeepFooting())
        return;
    if (std::exchange(_pathPending, false)) {
        _path->Plan(*_destination);
        _hasPath = true;
    }

    // With no time passed, Walk would divide by zero. An agent without a way to go still walks
    // until its velocity has braked to zero.
    if (Time::delta() > 0 && (hasWayToGo() || _velocity != Vec3())) {
        if (turnsItself && hasWayToGo())
            Turn();
        Walk();
        WatchForJam();
    }
}

void NavAgent::Turn()
{
    const Vec3 ahead = Horizontal(_path->corner() - _path->position());
    if (Length(ahead) > kArrived)
        transform().setRotation(
            RotateTowards(transform().rotation(), LookRotation(ahead), angularSpeed * Time::delta()));
}

void NavAgent::Walk()
{
    const float delta = Time::delta();
    const Vec3 from = _path->position();
    // Braking at half of `acceleration` over d metres allows a speed of sqrt(acceleration * d).
    // With 8 and 0.5 m left that is 2 m/s, and the default speed of 3.5 holds until about 1.5 m.
    const float remaining = _path->length();

    // It plans to brake half as hard as it can, which leaves the rest for steering.
    const float wanted = !hasWayToGo() || !(speed > 0) ? 0 : std::min(speed, std::sqrt(acceleration * remaining));
    const Vec3 direction = _retreatTime > 0 ? _retreat : Avoid(heading());
    const Vec3 step = MoveTowards(Horizontal(_velocity), direction * wanted, acceleration * delta) * delta;
    // A step that would reach or pass the goal goes to the goal itself, so the agent does not
    // overshoot it.
    const bool arrives = remaining <= Length(step) + kArrived;
    if (!IsFinite(step))
        return;
    _path->MoveTo(PushedOut(arrives ? _path->goal() : from + step));

    // Between a wall and another agent there may be no room after all.
    const auto overlap = [&](Vec3 point) { return Distance(point, PushedOut(point)); };
    // If the move leaves it deeper inside a neighbour than it was, and by more than a millimetre
    // in all, it goes back.
    if (overlap(_path->position()) > std::max(overlap(from), 1e-3f))
        _path->MoveTo(from);

    const bool halts = arrives || step == Vec3();
    // The velocity comes from the distance really covered, so a wall slows the agent down. The cap
    // of 1.5 steps keeps a push away from a neighbour from turning into speed.
    _velocity = halts ? Vec3() : ClampLength((_path->position() - from) / delta, Length(step) / delta * 1.5f);
    transform().setPosition(_path->position());
    // Read back rather than copied, as KeepFooting compares it with what the transform reports.
    _leftAt = transform().position();
}

Vec3 NavAgent::heading() const
{
    return Normalised(Horizontal(steeringPoint() - transform().position()));
}

void NavAgent::WatchForJam()
{
    _retreatTime -= Time::delta();
    const NavAgent* blocker = nullptr;
    ForEachNeighbour(_path->position(), 2 * kPassingRoom, [&](const NavAgent& other, Vec3 centre, float clearance) {
        const Vec3 offset = Horizontal(centre - _path->position());
        if (other.hasWayToGo() && Length(offset) < clearance + 2 * kPassingRoom && Dot(offset, heading()) > 0)
            blocker = &other;
    });
    // At the default speed of 3.5, this means less than 0.875 m/s along its heading.
    const bool isJammed = blocker && hasWayToGo() && Dot(_velocity, heading()) < speed / 4;
    _jamTime = isJammed ? _jamTime + Time::delta() : 0;
    // The unequal waits, 0.3 s against 3 s, keep two agents from giving way to each other at the
    // same moment.
    if (!isJammed || _jamTime < (blocker->handle().generation < handle().generation ? kShortPatience : kLongPatience))
        return;

    // Back, and out of the other's way by whichever side has room.
    const Vec3 back = Normalised(Horizontal(_path->position() - blocker->transform().position()));
    Vec3 aside = Cross(kUp, back);
    aside *= Sign(-Dot(aside, blocker->heading()));
    if (!_path->IsClear(_path->position() + (back + aside) * radius))
        aside = -aside;
    _retreat = Normalised(back + aside);
    // Time to cover four radii at full speed, and 0.3 s to get going: about 0.87 s with the
    // defaults, and at most 1.2 s.
    _retreatTime = std::min(kGivingWay, 4 * radius / speed + 0.3f);
    _jamTime = 0;
}

Vec3 NavAgent::Avoid(Vec3 direction) const
{
    const Vec3 position = _path->position();
    const Vec3 right = Cross(kUp, direction);
    Vec3 steered = direction;
    float nearestGap = kLookAhead;
    ForEachNeighbour(position, kLookAhead, [&](const NavAgent&, Vec3 centre, float clearance) {
        const Vec3 offset = Horizontal(centre - position);
        const float distance = Length(offset), ahead = Dot(offset, direction), aside = Dot(offset, right);
        const float berth = clearance + kPassingRoom;
        const bool isInTheWay = ahead > 0 && ahead < _path->length() && std::abs(aside) < berth;
        const bool isOnTheGoal = Length(Horizontal(centre - _path->goal())) < clearance;
        if (!isInTheWay || isOnTheGoal || distance - clearance > nearestGap)
            return;

        // By the nearer side, or by the right when head on, unless there is no floor there.
        float side = aside > kPassingRoom ? -1 : 1;
        if (!_path->IsClear(centre + right * side * clearance) && _path->IsClear(centre - right * side * clearance))
            side = -side;
        nearestGap = distance - clearance;
        // Aims along the tangent to a circle of radius `berth` round the neighbour. At 2.1 m with
        // a berth of 1.05 the sine is 0.5, so it heads 30 degrees to the side of the centre.
        // Nearer than the berth, the clamp makes that 90.
        steered = AngleAxis(side * Degrees(std::asin(Clamp01(berth / distance))), kUp) * Normalised(offset);
    });
    return steered;
}

Vec3 NavAgent::PushedOut(Vec3 point) const
{
    ForEachNeighbour(point, 0, [&](const NavAgent&, Vec3 centre, float clearance) {
        const Vec3 away = Horizontal(point - centre);
        // Each push moves `point` for the next neighbour too, so the last may leave it inside an
        // earlier one. Walk tests for that.
        point += Normalised(away) * std::max(0.f, clearance - Length(away));
    });
    return point;
}

void NavAgent::ForEachNeighbour(Vec3 point, float beyondClearance,
                                FunctionRef<void(const NavAgent&, Vec3, float)> visit) const
{
    AgentGrid& grid = Navigation::Get().grid;
    // A neighbour's radius is known only once it is found, so the search allows for the widest
    // agent.
    for (const AgentGrid::Entry& entry : grid.Near(point, radius + grid.widest() + beyondClearance)) {
        const NavAgent& other = *entry.agent;
        const Vec3 centre = other.transform().position();
        // Agents on another floor are passed over: the two bodies must overlap in height to
        // matter.
        const float above = centre.y - _path->position().y;
        if (&other != this && above < height && -above < other.height)
            Guarded(other.handle(), [&] { visit(other, centre, radius + other.radius); });
    }
}

}
