/*
 * Collects bodies, contacts and joints in lists that Flush hands to Bullet in one call and then
 * empties. From Add until Flush a manifold names the objects that Mover picked, not its own, so a
 * Flush has to follow the last island, however small the batch.
 */
#include "engine/physics/simulation/Solver.h"

#include "engine/physics/Joint.h"

namespace qel {
namespace {

constexpr size_t kBatchSize = 128;

const btCollisionObject* Mover(const Fixture& fixture, const Fixture& other)
{
    // With no body, or with one that carries the other, the shape's own object is named instead.
    // The contact then cannot change the velocity of the carrier's rigid body.
    const bool standsStill = !fixture.body || (other.body && fixture.body->Carries(*other.body));
    return standsStill ? &fixture.shape.object() : &fixture.body->rigid;
}

}

Solver::Solver()
{
    _settings.m_timeStep = Time::kPhysicsStep;
    _settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    _settings.m_restitutionVelocityThreshold = 0.5f;

    // Overlap is undone without adding speed, so nothing springs out of what it was put into. The last bit is left,
    // which keeps a resting contact from coming and going.
    _settings.m_splitImpulsePenetrationThreshold = 0;
    _settings.m_linearSlop = 0.0005f;
}

void Solver::Add(Contact& contact)
{
    btPersistentManifold& manifold = *contact.manifold;
    const Fixture& first = contact.firstInManifold();
    const Fixture& second = contact.Opposite(first);
    _manifolds.push_back(&manifold);
    _lent.push_back({manifold.getBody0(), manifold.getBody1()});
    manifold.setBodies(Mover(first, second), Mover(second, first));
}

void Solver::Add(Joint& joint)
{
    // Rows outlive a Flush and are used again by position. A deque does not move its elements when
    // it grows at the end, so the pointers in _constraints stay good.
    JointRows& rows = _constraints.size() < _rows.size() ? _rows[_constraints.size()] : _rows.emplace_back();
    joint.Constrain(rows);
    _constraints.push_back(&rows.constraint());
}

void Solver::EndIsland()
{
    // Tested only between islands, so that none is split: 100 contacts and 28 joints reach 128 and
    // are solved.
    if (_manifolds.size() + _constraints.size() >= kBatchSize)
        Flush();
}

void Solver::Flush()
{
    if (_bodies.empty())
        return;
    _solver.solveGroup(_bodies.data(), int(_bodies.size()), _manifolds.data(), int(_manifolds.size()),
                       _constraints.data(), int(_constraints.size()), _settings, nullptr, nullptr);
    for (size_t i = 0; i < _manifolds.size(); ++i)
        _manifolds[i]->setBodies(_lent[i].first, _lent[i].second);
    _bodies.clear();
    _manifolds.clear();
    _lent.clear();
    _constraints.clear();
}

}
