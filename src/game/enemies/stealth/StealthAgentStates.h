#pragma once

#include "game/enemies/stealth/StealthAgent.h"

namespace qel {

class StealthPatrolPoint;

/// Walks the patrol path, and notices anything that attracts attention.
class PatrolState final : public StealthAgent::AgentState {
public:
    PatrolState(StealthPatrolPath* path, StealthAgent::PatrolParameters parameters);

    void Init(StealthAgent& agent) override;
    void Enter() override;
    void Exit() override;
    void Update() override;
    std::string description() const override;
    StealthObject* currentTarget() const override { return nullptr; }
    int alertLevel() const override { return 0; }

    int pathIndex() const { return _pathIndex; }

private:
    void GoToPoint();

    StealthAgent::PatrolParameters _parameters;
    Ref<StealthPatrolPath> _path;
    Ref<StealthPatrolPoint> _currentPoint;
    int _pathIndex = 0;
    float _pauseTimer = 0;
};

/// Walks to its target and scans it, then either chases an enemy that stays in view or goes back to patrol.
class InvestigateState final : public StealthAgent::AgentState {
public:
    explicit InvestigateState(StealthAgent::InvestigateParameters parameters) : _parameters(std::move(parameters)) {}

    void Enter() override;
    void Exit() override;
    void Update() override;
    std::string description() const override;
    StealthObject* currentTarget() const override { return nullptr; }
    int alertLevel() const override;

    StealthObject* target() const { return _target.get(); }
    void setTarget(StealthObject* target) { _target = target; }
    bool scanning() const { return _scanning; }

private:
    StealthAgent::InvestigateParameters _parameters;
    Ref<StealthObject> _target;
    bool _scanning = false;
    float _investigateTimer = 0;
    float _stateTimer = 0;
    Vec3 _cachedTargetPosition{0};
};

/// Follows a seen enemy at a distance and fires at it, alerts the group, and gives up once it has been out of sight
/// for long enough.
class ChaseState final : public StealthAgent::AgentState {
public:
    explicit ChaseState(StealthAgent::ChaseParameters parameters) : _parameters(std::move(parameters)) {}

    void Enter() override;
    void Exit() override;
    void Update() override;
    void OnDrawGizmos() override;
    std::string description() const override;
    StealthObject* currentTarget() const override { return _target.get(); }
    int alertLevel() const override { return _aimTargetTimer > 2 ? 2 : 1; }

    StealthObject* target() const { return _target.get(); }
    void setTarget(StealthObject* target) { _target = target; }
    int firingCount() const { return _firingCount; }

private:
    /// False once it has switched the agent to another state.
    bool UpdateTarget();

    StealthAgent::ChaseParameters _parameters;
    Ref<StealthObject> _target;
    float _targetPathTimer = 0;
    float _pathRefreshTime = 1;
    float _lostTargetTimer = 0;
    float _aimTargetTimer = 0;
    float _lastFiringTime = 0;
    int _firingCount = 0;
    bool _alertedGroup = false;
};

/// The only state of a shooter: it walks its path, or the point of it nearest the enemy, and fires in a band of
/// distances, taking its turn at charged shots.
class ShooterChaseState final : public StealthAgent::AgentState {
public:
    ShooterChaseState(StealthPatrolPath* path, StealthAgent::ShooterChaseParameters parameters);

    void Enter() override;
    void Exit() override;
    void Damaged(float hp) override;
    void Destroyed() override;
    void Update() override;
    std::string description() const override;
    StealthObject* currentTarget() const override { return _target.get(); }
    int alertLevel() const override { return 0; }

    int pathIndex() const { return _pathIndex; }

private:
    void GoToPoint();

    StealthAgent::ShooterChaseParameters _parameters;
    Ref<StealthPatrolPath> _path;
    int _pathIndex = 0;
    bool _enemyVisible = false;
    Ref<StealthObject> _target;
    float _firingRepeatTimer = 0;
    bool _chargeAvailable = false;
    float _pauseTimer = 0;
};

/// Stops the agent for good.
class DeadState final : public StealthAgent::AgentState {
public:
    explicit DeadState(StealthAgent::DeadParameters parameters) : _parameters(std::move(parameters)) {}

    void Enter() override;
    void Exit() override;
    std::string description() const override { return "Dead!"; }
    StealthObject* currentTarget() const override { return nullptr; }
    int alertLevel() const override { return 0; }

private:
    StealthAgent::DeadParameters _parameters;
};

}
