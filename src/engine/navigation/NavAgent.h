#pragma once

#include "engine/scene/Component.h"

namespace qel {

class NavPath;
class NavSurface;

/// Walks its object over the navigation mesh, after the late hooks, and round other agents.
/// Whoever moves the object puts the agent down there, and it finds its way anew.
class NavAgent final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<NavAgent>& type);

    /// How far from the mesh a destination, or the agent, may be. The nearest point on it stands in.
    static constexpr float kReach = 3;

    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120;  ///< Degrees a second.
    float acceleration = 8;
    float radius = 0.5f;  ///< It keeps this much room from other agents. The mesh keeps it from walls.
    float height = 2;
    bool turnsItself = true;  ///< Towards its steering point.

    /// The path is pending until the agent next moves. If no way leads there, it goes as near as it can.
    /// Off the mesh it warns, carries on as before and says false.
    bool SetDestination(Vec3 destination);
    Vec3 destination() const { return _destination.value_or(transform().position()); }

    bool isPathPending() const { return _pathPending; }

    /// It keeps its path when it has arrived.
    bool hasPath() const { return _hasPath; }

    /// Along the path, which is the old one while a new one is pending. Zero without one.
    float remainingDistance() const;

    /// The next corner of the path, or where it stands without one.
    Vec3 steeringPoint() const;
    Vec3 velocity() const { return _velocity; }

    /// A stopped agent brakes and keeps its path, to go on when it is released.
    bool isStopped() const { return _stopped; }
    void setStopped(bool stopped) { _stopped = stopped; }

    void OnEnable() override;
    void OnDisable() override;

    // For the engine
    void Update();

private:
    bool hasWayToGo() const;
    Vec3 heading() const;

    /// False if it is on no mesh.
    bool KeepFooting();
    void Turn();
    void Walk();
    void WatchForJam();
    Vec3 Avoid(Vec3 direction) const;
    Vec3 PushedOut(Vec3 point) const;
    /// Those of the others that stand near enough to `point` to matter: within their clearance from this one, and
    /// perhaps `beyondClearance` more, on the floor plan.
    void ForEachNeighbour(Vec3 point, float beyondClearance,
                          FunctionRef<void(const NavAgent&, Vec3 centre, float clearance)> visit) const;

    Ref<NavSurface> _surface;
    std::unique_ptr<NavPath> _path;
    std::optional<Vec3> _destination;
    std::optional<Vec3> _leftAt;  ///< Where its object was when the agent last looked.
    Vec3 _velocity;
    Vec3 _retreat;  ///< The direction in which it gives way, for as long as `_retreatTime` lasts.
    float _retreatTime = 0;
    float _jamTime = 0;
    bool _pathPending = false;
    bool _hasPath = false;
    bool _stopped = false;

    friend class AgentGrid;
    uint64_t _joined = 0;  ///< Its place in the order in which the enabled agents joined.
    size_t _bin = 0;
    bool _isPlaced = false;
};

}
