/*
 * Keeps pooled contacts between pairs of fixtures, has Bullet find their points, and turns changes
 * of touch into hooks. Add makes a contact, Collide refreshes its points and says whether the two
 * touch, and SetTouching compares that with the last answer and queues an event. Report then calls
 * the hooks on both sides. A queued event carries its own summary, so it does not need the contact
 * any more.
 */
#include "engine/physics/simulation/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Body.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace qel {
namespace {

btCollisionObjectWrapper Wrap(const Shape& shape)
{
    return {nullptr, shape.object().getCollisionShape(), &shape.object(), shape.place(), -1, -1};
}

/// Bullet finds one point of a capsule in each step, so one that lies on its side would rock from end to end for ever.
void AddCapPoints(const Contact& contact)
{
    btPersistentManifold& manifold = *contact.manifold;
    // The manifold may hold the pair the other way round than `a` and `b`, and the points must be
    // added in its order.
    const Shape &first = contact.firstInManifold().shape, &second = contact.Opposite(contact.firstInManifold()).shape;
    const auto add = [&](Vec3 onSecond, Vec3 normal, float distance) {
        const btCollisionObjectWrapper a = Wrap(first), b = Wrap(second);
        btManifoldResult result(&a, &b);
        result.setPersistentManifold(&manifold);
        result.addContactPoint(ToBullet(normal), ToBullet(onSecond), distance);
    };

    const float gap = manifold.getContactBreakingThreshold();
    first.ForEachCapContact(second, gap, [&](const Shape::Hit& hit) { add(hit.point, hit.normal, hit.distance); });
    // Here the hit lies on the first shape, with its normal towards the second, so it is carried
    // across. With flat ground first and a cap 0.01 above it, a hit at height 0 facing up becomes
    // one at 0.01 facing down.
    second.ForEachCapContact(first, gap, [&](const Shape::Hit& hit) {
        add(hit.point + hit.normal * hit.distance, -hit.normal, hit.distance);
    });
}

Hook HookFor(bool trigger, int stage)
{
    // The sum needs the Enter, Stay and Exit hooks to follow one another in Hook, in the order of
    // Stage.
    return Hook(int(trigger ? Hook::TriggerEnter : Hook::CollisionEnter) + stage);
}

bool Listens(const Fixture& fixture, Hook hook)
{
    return fixture.collider.object().HasHook(hook) || (fixture.body && fixture.body->owner.object().HasHook(hook));
}

/// As the first fixture sees it.
Collision Summarise(const Contact& contact)
{
    Collision collision{contact.a->collider, contact.b->collider};
    if (!contact.manifold || !contact.isSolid())
        return collision;

    // Bullet's normal points at the manifold's first shape. The sign turns it towards `a`,
    // whichever of the two that is.
    const float side = &contact.firstInManifold() == contact.a ? 1 : -1;
    float deepest = kInfinity;
    for (int i = 0; i < contact.manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = contact.manifold->getContactPoint(i);
        collision.impulse += point.getAppliedImpulse();
        // Impulses add up over all points, but the place and the normal come from the deepest one:
        // of 0.002 and -0.01 it is the second.
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            collision.point = FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            collision.normal = FromBullet(point.m_normalWorldOnB) * side;
        }
    }
    // These are from before the solver, which may have stopped or turned the bodies by now.
    collision.ownVelocity = contact.a->body ? contact.a->body->approachVelocity : Vec3();
    collision.otherVelocity = contact.b->body ? contact.b->body->approachVelocity : Vec3();
    return collision;
}

Collision Reversed(const Collision& c)
{
    return {c.other, c.own, c.point, -c.normal, c.otherVelocity, c.ownVelocity, c.impulse};
}

}

Contacts::~Contacts()
{
    for (Contact& contact : _pool)
        Forget(contact);
}

bool Contacts::Exists(const Fixture& a, const Fixture& b)
{
    if (a.contacts.size() > b.contacts.size())
        return Exists(b, a);
    return std::ranges::any_of(a.contacts, [&](const Contact* contact) { return &contact->Opposite(a) == &b; });
}

void Contacts::Add(Fixture& a, Fixture& b)
{
    // Fixtures and lists hold contacts by address, so a contact must stay where it is in the pool.
    // An existing pair is not looked for here; Exists does that.
    if (_spare.empty())
        _spare.push_back(&_pool.emplace_back());
    Contact* contact = _spare.back();
    _spare.pop_back();
    *contact = {&a, &b};
    a.contacts.push_back(contact);
    b.contacts.push_back(contact);
}

void Contacts::Remove(Contact& contact)
{
    Forget(contact);
    // Report would otherwise follow a pointer to a contact that is spare or serves another pair.
    // No Exit is queued here: that takes a call to SetTouching beforehand.
    if (contact.touching && contact.isTrigger())
        std::erase(_inTriggers, &contact);
    std::erase(contact.a->contacts, &contact);
    std::erase(contact.b->contacts, &contact);
    _spare.push_back(&contact);
}

void Contacts::Forget(Contact& contact)
{
    if (btCollisionAlgorithm* algorithm = std::exchange(contact.algorithm, nullptr)) {
        // The memory is the dispatcher's, so the algorithm is destroyed by hand and its block
        // given back. The manifold came from the algorithm and must not be used after it.
        algorithm->~btCollisionAlgorithm();
        _dispatcher.freeCollisionAlgorithm(algorithm);
    }
    contact.manifold = nullptr;
}

bool Contacts::Collide(Contact& contact)
{
    const btCollisionObjectWrapper a = Wrap(contact.a->shape), b = Wrap(contact.b->shape);
    if (!contact.algorithm)
        contact.algorithm = _dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&a, &b);
    contact.algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);

    if (!contact.manifold) {
        _manifolds.resize(0);
        contact.algorithm->getAllContactManifolds(_manifolds);
        if (_manifolds.size() == 0)
            return false;

        // Bullet keeps points for 2% of the smaller shape's size, which is too little for a key or a coin.
        contact.manifold = _manifolds[0];
        contact.manifold->setContactBreakingThreshold(
            Clamp(contact.manifold->getContactBreakingThreshold(), 0.004f, 0.02f));
    }

    // This comes after the threshold is set, because it uses that as its reach.
    AddCapPoints(contact);

    bool touches = false;
    const Collider &first = contact.a->collider, &second = contact.b->collider;
    for (int i = 0; i < contact.manifold->getNumContacts(); ++i) {
        btManifoldPoint& point = contact.manifold->getContactPoint(i);
        // A touch begins within kSkin but lasts while a point is left, so it does not flicker at
        // the edge.
        touches |= contact.touching || point.getDistance() < kSkin;
        // Friction is the geometric mean: 0.4 and 0.9 give 0.6, and zero on one side gives zero.
        // Bounce is that of the livelier side, held between 0 and 1. Old points are set again too,
        // so they follow changes to the colliders.
        point.m_combinedFriction = std::sqrt(std::max(0.f, first.friction() * second.friction()));
        point.m_combinedRestitution = std::min(1.f, std::max({0.f, first.bounce(), second.bounce()}));
    }
    return touches;
}

void Contacts::SetTouching(Contact& contact, bool touching, int64_t step)
{
    if (std::exchange(contact.touching, touching) == touching) {
        // Triggers get their Stay from Report instead.
        if (touching && contact.isSolid())
            Queue(contact, Stage::Stay);
        return;
    }

    contact.enteredAt = step;
    Queue(contact, touching ? Stage::Enter : Stage::Exit);
    if (contact.isTrigger() && touching)
        _inTriggers.push_back(&contact);
    else if (contact.isTrigger())
        std::erase(_inTriggers, &contact);
}

void Contacts::Queue(const Contact& contact, Stage stage)
{
    const Hook hook = HookFor(contact.isTrigger(), int(stage));
    // The summary is made only if somebody listens. An Exit names just the two colliders, with no
    // point or impulse.
    if (Listens(*contact.a, hook) || Listens(*contact.b, hook))
        _pending.push_back(
            {stage, contact.isTrigger(),
             stage == Stage::Exit ? Collision{contact.a->collider, contact.b->collider} : Summarise(contact)});
}

void Contacts::Report(int64_t step)
{
    // A trigger entered in this step has its Enter queued already, and must not get a Stay along
    // with it.
    for (const Contact* contact : _inTriggers)
        if (contact->enteredAt != step)
            Queue(*contact, Stage::Stay);

    // Nothing is deleted before the frame ends, and nothing is queued outside a step.
    for (const Pending& pending : _pending) {
        // A hook called earlier in this loop may have switched one of them off. Its remaining
        // events are then dropped, an Exit included.
        if (pending.collision.own.isActiveAndEnabled() && pending.collision.other.isActiveAndEnabled()) {
            Deliver(pending, pending.collision);
            Deliver(pending, Reversed(pending.collision));
        }
    }
    _pending.clear();
}

void Contacts::Deliver(const Pending& pending, const Collision& collision)
{
    const Hook hook = HookFor(pending.trigger, int(pending.stage));
    const auto call = [&](Component& component) {
        switch (hook) {
        case Hook::CollisionEnter: return component.OnCollisionEnter(collision);
        case Hook::CollisionStay: return component.OnCollisionStay(collision);
        case Hook::CollisionExit: return component.OnCollisionExit(collision);
        case Hook::TriggerEnter: return component.OnTriggerEnter(collision.other);
        case Hook::TriggerStay: return component.OnTriggerStay(collision.other);
        default: return component.OnTriggerExit(collision.other);
        }
    };

    const Object& object = collision.own.object();
    const Body* body = Fixture::Of(collision.own).body;
    object.Notify(hook, call);
    // A collider on the body's own object was notified above, and must not hear of it twice.
    if (body && &body->owner.object() != &object)
        body->owner.object().Notify(hook, call);
}

}
