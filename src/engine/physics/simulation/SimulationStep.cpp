/*
 * Advances the world by one step. New pairs are found first, then the awake dynamic bodies are
 * gathered into islands and solved, moved and written to the scene, and islands that have come to
 * rest fall asleep. Writing transforms can carry other colliders along, so syncing and pairing are
 * done again before triggers are watched and contacts reported. The step number is stamped on
 * bodies, contacts and joints, so that one reached from two sides is handled once.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Simulation.h"

namespace qel {
namespace {

constexpr float kSecondsToSleep = 0.5f;

/// Whether a contact between them can begin.
bool CanMeet(const Fixture& a, const Fixture& b)
{
    // With a body on either side, one of the two must be a trigger or dynamic, so a solid
    // kinematic door and a solid wall never pair. Without bodies, only two triggers on different
    // objects do.
    if (a.body || b.body)
        return a.body != b.body && (a.trigger || b.trigger || a.isDynamic() || b.isDynamic());
    return a.trigger && b.trigger && &a.collider.object() != &b.collider.object();
}

bool AreJoined(const Body* a, const Body* b)
{
    return a && b && std::ranges::any_of(a->joints, [&](const Joint* joint) { return joint->BodyOpposite(*a) == b; });
}

/// How far a fixture may go before it is just inside another. One that is not stopped by it need only not miss it.
float FreeDistance(Fixture& fixture, const Fixture& other, Vec3 direction, float length)
{
    // What it touches at the start does not count as a hit, hence the second test below.
    const auto hit = other.shape.Sweep(fixture.shape, direction, length, Shape::Faces::Both);
    if (!hit && (fixture.trigger || other.trigger))
        return length;

    // A sweep misses what it already touches. That may have caught just a corner, so the middle must stay outside.
    if (!hit) {
        // Keeps the middle a quarter of the thickness short of the surface. With a thickness of
        // 0.4 and a surface 0.35 ahead of the middle, it may go 0.25.
        const float depth = fixture.body->thickness / 4;
        const auto middle = other.shape.Raycast({fixture.shape.bounds().centre(), direction}, length + depth);
        return middle ? std::max(0.f, middle->distance - depth) : length;
    }

    // If it still overlaps at the end of the motion, WatchContacts will notice, and it need not
    // stop. Only a trigger that would be passed through completely cuts the motion short. The
    // shape is moved for this test alone and put back at once.
    if (fixture.trigger || other.trigger) {
        const btTransform start = fixture.shape.place();
        fixture.shape.setPlace(btTransform(start.getBasis(), start.getOrigin() + ToBullet(direction * length)));
        const bool endsInside = fixture.shape.Touches(other.shape);
        fixture.shape.setPlace(start);
        if (endsInside)
            return length;
    }
    // Goes in by the skin, measured along the normal. If the path meets the surface at 60 degrees
    // from the normal, the cosine is 0.5 and it goes two skins further. The lower limit keeps a
    // grazing hit from dividing by zero.
    return std::min(length, hit->distance + kSkin / std::max(-Dot(direction, hit->normal), 1e-4f));
}

}

void Simulation::Step()
{
    // Has to change before anything else, or the stamps of the previous step would pass for those
    // of this one.
    ++_step;
    Sync();
    UpdatePairs();
    MeasureKinematicBodies();
    SolveIslands();
    MoveBodies();
    WriteTransforms();
    PutToSleep();

    // Kinematic bodies and colliders without a dynamic body may hang from something that the step
    // has moved. They were marked stale while the transforms were written.
    Sync();
    UpdatePairs();
    WatchContacts();
    _contacts.Report(_step);
}

bool Simulation::IsAllowed(const Fixture& a, const Fixture& b) const
{
    // Joined bodies do not collide with each other, but their triggers still notice them.
    return !_ignoredLayers[a.layer].Contains(b.layer) && !Physics::IsCollisionIgnored(a.collider, b.collider) &&
           (a.trigger || b.trigger || !AreJoined(a.body, b.body));
}

void Simulation::UpdatePairs()
{
    for (Fixture* fixture : _unpaired) {
        fixture->unpaired = false;
        // Backwards, because removing a contact shortens this list.
        for (size_t i = fixture->contacts.size(); i-- > 0;) {
            Contact& contact = *fixture->contacts[i];
            const Fixture& other = contact.Opposite(*fixture);
            // A contact that touches is kept even when it could not begin now, for instance after
            // a body has turned kinematic.
            if (!FixtureTree::AreNeighbours(*fixture, other) || !IsAllowed(*fixture, other) ||
                !(contact.touching || CanMeet(*fixture, other))) {
                _contacts.SetTouching(contact, false, _step);
                _contacts.Remove(contact);
            }
        }

        _neighbours.clear();
        // Neighbours are collected first and then sorted, so that contacts arise in an order
        // independent of the tree. If both fixtures are listed, the test for an existing contact
        // keeps the second from adding the pair again.
        _tree.Around(*fixture, [&](Fixture& other) {
            if (CanMeet(*fixture, other) && !Contacts::Exists(*fixture, other) && IsAllowed(*fixture, other))
                _neighbours.push_back(&other);
        });
        std::ranges::sort(_neighbours, {}, &Fixture::age);
        for (Fixture* other : _neighbours) {
            _contacts.Add(*fixture, *other);
            // Only sleeping bodies are woken. Waking resets the time spent still, so one that is
            // awake could otherwise be kept from sleeping by new neighbours alone.
            for (const Fixture* side : {fixture, other})
                if (side->isDynamic() && !side->body->awake && !fixture->trigger && !other->trigger)
                    Wake(*side->body);
        }
    }
    _unpaired.clear();
}

void Simulation::MeasureKinematicBodies()
{
    int count = 0;
    for (Body* body : _awake) {
        if (body->kinematic) {
            // A kinematic body that has stopped leaves the list at once, without waiting as the
            // islands do.
            body->awake = body->MeasureMotion();
            body->rigid.setWorldArrayIndex(count++);  // Bullet's solver tells them apart by this.
        }
    }
    std::erase_if(_awake, [](const Body* body) { return !body->awake; });
}

void Simulation::SolveIslands()
{
    _moving.clear();
    _islandEnds.clear();
    // By index: gathering an island wakes the sleeping bodies that it reaches, which joins them to those awake.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < _awake.size(); ++i)
        if (Body& body = *_awake[i]; !body.kinematic && body.lastStep != _step)
            GatherIsland(body);
    _solver.Flush();

    for (const auto& [contact, touching] : _collided)
        _contacts.SetTouching(*contact, touching, _step);
    _collided.clear();
}

void Simulation::GatherIsland(Body& seed)
{
    // Null and kinematic bodies are not joined, so they do not link islands: two crates apart on
    // one floor are solved separately. The stamp ensures that gravity is applied once in a step.
    const auto join = [&](Body* body) {
        if (!body || body->kinematic || std::exchange(body->lastStep, _step) == _step)
            return;
        if (!body->awake)
            Wake(*body);
        body->Accelerate(_gravity);
        _moving.push_back(body);
        _solver.Add(*body);
    };

    // The end of the list of moving bodies serves as the queue. Bodies reached on the way are
    // appended and visited in turn, until none is left.
    size_t next = _moving.size();
    for (join(&seed); next < _moving.size(); ++next) {
        // Refers to the body itself and not to the list's entry, so it stays valid when joining
        // makes the list grow.
        const Body& body = *_moving[next];
        for (const Fixture* fixture : body.fixtures) {
            for (Contact* contact : fixture->contacts) {
                // Contacts that are not solid are left unstamped here, for WatchContacts to
                // handle.
                if (!contact->isSolid() || std::exchange(contact->lastStep, _step) == _step)
                    continue;
                const bool touching = _contacts.Collide(*contact);
                _collided.emplace_back(contact, touching);
                if (touching) {
                    // The body opposite is joined before the contact is added, so the solver has
                    // it by then.
                    join(contact->Opposite(*fixture).body);
                    _solver.Add(*contact);
                }
            }
        }
        for (Joint* joint : body.joints) {
            if (joint->isHolding() && std::exchange(joint->lastStep, _step) != _step) {
                join(joint->BodyOpposite(body));
                _solver.Add(*joint);
            }
        }
    }
    // Islands of three and two bodies give the ends 3 and 5, which PutToSleep reads as 0 to 3 and
    // 3 to 5.
    _islandEnds.push_back(_moving.size());
    _solver.EndIsland();
}

void Simulation::MoveBodies()
{
    for (Body* body : _moving) {
        const btVector3 start = body->rigid.getCenterOfMassPosition();
        btTransform next = body->Advance();
        const Vec3 motion = FromBullet(next.getOrigin() - start);
        // Shorter motions cannot carry it through unnoticed and skip the costly sweeps. With a
        // thickness of 0.4 the limit is 0.1, unless the skin is larger. Only the path is
        // shortened, while the turn is kept whole.
        if (body->owner.isContinuous() && Length(motion) > std::max(body->thickness / 4, kSkin))
            next.setOrigin(start + ToBullet(motion * FreeShareOf(*body, motion)));

        body->rigid.setCenterOfMassTransform(next);
        for (Fixture* fixture : body->fixtures)
            Place(*fixture, next * fixture->fromCentre);
    }
}

float Simulation::FreeShareOf(const Body& body, Vec3 motion) const
{
    // Must not be zero, which the test in MoveBodies ensures. The fixtures still stand where the
    // step began, as they are placed only afterwards.
    const float length = Length(motion);
    const Vec3 direction = motion / length;
    float free = length;
    for (Fixture* fixture : body.fixtures) {
        const Bounds bounds = fixture->shape.bounds();
        _tree.Along({bounds.centre(), direction}, bounds.extents(), length, [&](Fixture& other) {
            // What flies along with it, and has yet to take its step, is not in the way.
            const bool flees = other.isDynamic() &&
                               Dot(other.body->owner.velocity(), motion) * Time::kPhysicsStep > length * length / 2;
            if (!flees && CanMeet(*fixture, other) && IsAllowed(*fixture, other))
                free = std::min(free, FreeDistance(*fixture, other, direction, length));
        });
    }
    return free / length;
}

void Simulation::WriteTransforms()
{
    const auto write = [&](const Body& body) {
        _writing = &body;
        body.owner.transform().setPose(body.pose());
    };

    _mover = Mover::Step;
    for (Body* body : _moving) {
        // Holds the old local pose for now and becomes a difference below.
        body->stepBack = body->owner.transform().localPose();
        write(*body);
    }
    // By index: moving a displaced body displaces those that hang from it in turn.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < _displaced.size(); ++i)
        write(*_displaced[i]);
    // Only after the last write, because rewriting a displaced body changes its local pose once
    // more. From 2 to 3 the step back is -1.
    for (Body* body : _moving) {
        const Pose &before = body->stepBack, &now = body->owner.transform().localPose();
        body->stepBack = {before.position - now.position, before.rotation * Inverse(now.rotation)};
    }
    _displaced.clear();
    _mover = Mover::Scene;
}

void Simulation::WatchContacts()
{
    for (Fixture* fixture : _stirred) {
        fixture->stirred = false;
        for (Contact* contact : fixture->contacts) {
            if (contact->isSolid() || std::exchange(contact->lastStep, _step) == _step)
                continue;
            const Fixture& other = contact->Opposite(*fixture);
            // Beginning needs a real touch, while lasting allows a gap of one skin. This keeps a
            // contact at the very edge from beginning and ending by turns.
            const bool touching = contact->touching ? fixture->shape.Touches(other.shape, kSkin)
                                                    : CanMeet(*fixture, other) && fixture->shape.Touches(other.shape);
            _contacts.SetTouching(*contact, touching, _step);
        }
    }
    _stirred.clear();
}

void Simulation::PutToSleep()
{
    size_t begin = 0;
    for (const size_t end : _islandEnds) {
        const std::span island(_moving.data() + begin, end - begin);
        begin = end;
        // An island sleeps as a whole. If one body were left awake, GatherIsland would wake the
        // others again through their contacts and joints.
        if (std::ranges::all_of(island, [](const Body* body) { return body->stillFor > kSecondsToSleep; })) {
            for (Body* body : island) {
                body->Stop();
                body->awake = false;
            }
        }
    }
    std::erase_if(_awake, [](const Body* body) { return !body->awake; });
}

}
