#pragma once

#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/JointRows.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace qel {

/// Gathers whole islands for Bullet's solver, and hands them over in batches that fit the cache.
class Solver {
public:
    Solver();

    void Add(Body& body) { _bodies.push_back(&body.rigid); }
    void Add(Contact& contact);
    void Add(Joint& joint);

    void EndIsland();

    /// Gives all that was added its new velocity.
    void Flush();

private:
    struct Lent {
        const btCollisionObject* first;
        const btCollisionObject* second;
    };

    btSequentialImpulseConstraintSolver _solver;
    btContactSolverInfo _settings;
    std::vector<btCollisionObject*> _bodies;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<Lent> _lent;  ///< The shapes of each manifold, which names their bodies while it is solved.
    std::vector<btTypedConstraint*> _constraints;
    std::deque<JointRows> _rows;
};

}
