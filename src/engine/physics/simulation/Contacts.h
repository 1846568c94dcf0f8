#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/simulation/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <deque>

namespace qel {

/// In metres: how near counts as touching, and how far a swept body goes into what stops it.
inline constexpr float kSkin = 0.001f;

/// Two fixtures that are near each other. It belongs to them and not to their bodies, so it outlasts a new parent.
struct Contact {
    Fixture& Opposite(const Fixture& fixture) const { return &fixture == a ? *b : *a; }
    Fixture& firstInManifold() const { return manifold->getBody0() == &a->shape.object() ? *a : *b; }
    bool isTrigger() const { return a->trigger || b->trigger; }

    /// Whether the solver keeps the two apart. All other contacts are merely watched.
    bool isSolid() const { return !isTrigger() && a->body != b->body && (a->isDynamic() || b->isDynamic()); }

    Fixture* a = nullptr;
    Fixture* b = nullptr;
    btCollisionAlgorithm* algorithm = nullptr;
    btPersistentManifold* manifold = nullptr;
    int64_t lastStep = 0;
    int64_t enteredAt = 0;  ///< A step.
    bool touching = false;
};

/// Owns the contacts, finds their points, and tells the components what became of them.
class Contacts {
public:
    ~Contacts();

    static bool Exists(const Fixture& a, const Fixture& b);
    void Add(Fixture& a, Fixture& b);

    /// Without an exit.
    void Remove(Contact& contact);

    /// Drops its points, which a new shape makes wrong.
    void Forget(Contact& contact);

    /// Brings the points of a solid contact up to date, and says whether it touches: from when a point is within
    /// the skin until the last point is gone. The solver sees it only then, so an entry has the whole of its impact.
    bool Collide(Contact& contact);

    /// Queues the entry or the exit, if this is one, or the stay of a collision.
    void SetTouching(Contact& contact, bool touching, int64_t step);

    /// Runs the hooks for all that is queued, and the stays of triggers. They may change anything.
    void Report(int64_t step);

private:
    enum class Stage { Enter, Stay, Exit };

    struct Pending {
        Stage stage;
        bool trigger;
        Collision collision;
    };

    void Queue(const Contact& contact, Stage stage);
    static void Deliver(const Pending& pending, const Collision& collision);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btManifoldArray _manifolds;
    std::deque<Contact> _pool;
    std::vector<Contact*> _spare;
    std::vector<Contact*> _inTriggers;
    std::vector<Pending> _pending;
};

}
