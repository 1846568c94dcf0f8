/*
 * Keeps the simulated bodies and fixtures in line with the scene. Notes from the scene mostly put
 * a member on a list and wake what it may affect, and Sync later does the work for the whole list,
 * fixtures before bodies, since refreshing a fixture can make its body stale. A body or fixture
 * holds one flag for each of these lists it can be on, which keeps it from being listed twice. The
 * current mover tells changes made by the scene from transforms that the step or the interpolation
 * sets, which must not come back as news.
 */
#include "engine/physics/simulation/Simulation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"

namespace qel {
namespace {

// The flag answers for the list, so a member that is already there costs no search. It has to
// change together with the list, or the member is lost to it or entered twice.
template <class T>
void Enlist(std::vector<T*>& list, T& member, bool& isListed)
{
    if (!std::exchange(isListed, true))
        list.push_back(&member);
}

template <class T>
void Delist(std::vector<T*>& list, T& member, bool& isListed)
{
    if (std::exchange(isListed, false))
        std::erase(list, &member);
}

/// But for the rounding that comes of going through the world.
bool IsSame(const Pose& a, const Pose& b)
{
    return Distance(a.position, b.position) < 1e-5f && glm::length(a.rotation - b.rotation) < 1e-5f;
}

}

Simulation::Simulation(const PhysicsSettings& settings) : _gravity(settings.gravity)
{
    // The settings need to name a pair from one side only, because IgnoreLayers writes both. The
    // tree is still empty here, so no fixture is noted.
    for (const auto& [name, ignored] : settings.ignoredLayers)
        for (int layer = 0; layer < kLayerCount; ++layer)
            if (ignored.Contains(layer))
                IgnoreLayers(LayerNamed(name), layer, true);
}

void Simulation::IgnoreLayers(int a, int b, bool ignore)
{
    // The rule is stored under both layers, so that IsAllowed may ask either one. With a = 2 and b
    // = 5, layer 2 gets the bit of 5 and layer 5 the bit of 2.
    for (const auto& [own, other] : {std::pair(a, LayerMask::Of(b)), std::pair(b, LayerMask::Of(a))})
        _ignoredLayers[own] = ignore ? _ignoredLayers[own] | other : _ignoredLayers[own] & ~other;

    // One side of each pair is enough, and the higher layer is the one that is not "Default".
    _neighbours.clear();
    _tree.Within({Vec3(-kInfinity), Vec3(kInfinity)}, [&](Fixture& fixture) {
        if (fixture.layer == std::max(a, b))
            _neighbours.push_back(&fixture);
    });
    // By age, so that the order in which they are noted does not depend on how the tree happens to
    // be laid out.
    std::ranges::sort(_neighbours, {}, &Fixture::age);
    for (Fixture* fixture : _neighbours)
        NoteNewRules(*fixture);
}

void Simulation::Add(Body& body)
{
    // Must come first, since Wake passes over a body that is not present.
    body.present = true;
    body.kinematic = body.owner.isKinematic();
    body.lastPose = body.owner.transform().pose();
    NoteChange(body);
    NoteCollidersBelow(body);
}

void Simulation::Remove(Body& body)
{
    WakeJoined(body);
    // Attach takes the fixture out of this list, which is what ends the loop. Noting the fixture
    // afterwards lets the next Sync look for another body above it.
    while (!body.fixtures.empty()) {
        Fixture& fixture = *body.fixtures.back();
        Attach(fixture, nullptr);
        NoteChange(fixture);
    }
    // Attach has just marked the body stale and woken it, so it leaves both lists only after the
    // last fixture is gone.
    body.present = false;
    body.Stop();
    Delist(_awake, body, body.awake);
    Delist(_staleBodies, body, body.stale);
}

void Simulation::Remove(Fixture& fixture)
{
    Withdraw(fixture);
    Delist(_staleFixtures, fixture, fixture.stale);
}

void Simulation::NoteChange(Body& body)
{
    if (std::exchange(body.kinematic, body.owner.isKinematic()) != body.kinematic) {
        body.Stop();
        body.lastPose = body.owner.transform().pose();
        NoteCollidersBelow(body);
        NoteNewRules(body);
    }
    body.massStale = true;
    MarkStale(body);
}

void Simulation::NoteChange(Fixture& fixture)
{
    Enlist(_staleFixtures, fixture, fixture.stale);
}

void Simulation::NoteMove(Body& body)
{
    // A dynamic body that moves during the step without being the one written was carried along by
    // a parent. WriteTransforms puts it back where the simulation has it. Moves made by the
    // interpolation are ignored.
    if (_mover == Mover::Scene || (_mover == Mover::Step && body.kinematic))
        MarkStale(body);
    else if (_mover == Mover::Step && &body != _writing)
        _displaced.push_back(&body);
}

void Simulation::NoteMove(Fixture& fixture)
{
    // During the step, dynamic fixtures have already been placed by MoveBodies. The others follow
    // the transform and need a refresh.
    if (_mover == Mover::Scene || (_mover == Mover::Step && !fixture.isDynamic()))
        NoteChange(fixture);
}

void Simulation::NoteNewRules(Body& body)
{
    Wake(body);
    for (Fixture* fixture : body.fixtures)
        NoteNewRules(*fixture);
}

void Simulation::NoteNewRules(Fixture& fixture)
{
    if (!fixture.leaf)
        return;
    Enlist(_unpaired, fixture, fixture.unpaired);
    Enlist(_stirred, fixture, fixture.stirred);
    if (fixture.isDynamic())
        Wake(*fixture.body);
    WakeAround(fixture);
}

void Simulation::Wake(Body& body)
{
    if (!body.present)
        return;
    // Starts the wait for sleep anew, even for a body that is already awake.
    body.stillFor = 0;
    Enlist(_awake, body, body.awake);
}

void Simulation::Sync()
{
    if (_staleFixtures.empty() && _staleBodies.empty())
        return;
    // Refreshing reads poses from the scene, so those shown for drawing have to be taken back
    // first.
    ShowTruePoses();

    // Before the bodies, because Refresh and Attach may add to the stale ones. These are then
    // handled in the same call.
    for (Fixture* fixture : _staleFixtures) {
        fixture->stale = false;
        Refresh(*fixture);
    }
    _staleFixtures.clear();

    for (Body* body : _staleBodies) {
        body->stale = false;
        body->Refresh();
        WakeJoined(*body);
    }
    _staleBodies.clear();
    _tree.Balance();
}

void Simulation::ShowInterpolatedPoses()
{
    const auto interpolates = [](const Body* body) { return !body->kinematic && body->owner.interpolates(); };
    if (std::ranges::none_of(_awake, interpolates))
        return;

    Sync();
    // The share of the last step to undo. If a body went from 2 to 3, its step back is -1, and a
    // lag of 0.25 gives 0.75, which shows it at 2.25.
    const float back = 1 - Time::physicsLag();
    _mover = Mover::Interpolation;
    for (const Body* body : _awake) {
        if (!interpolates(body))
            continue;
        Transform& transform = body->owner.transform();
        const Pose real = transform.localPose();
        transform.setLocalPose({real.position + body->stepBack.position * back,
                                Slerp(Quat(), body->stepBack.rotation, back) * real.rotation});
        // The shown pose is read back from the transform, because ShowTruePoses compares it
        // exactly.
        _shown.push_back({body->owner, real, transform.localPose()});
    }
    _mover = Mover::Scene;
}

void Simulation::ShowTruePoses()
{
    _mover = Mover::Interpolation;
    for (const auto& [body, real, shown] : _shown) {
        if (!body)
            continue;

        // What has been set in the meantime stays.
        const Pose now = body->transform().localPose();
        // Position and rotation are judged apart, so setting one of them while the interpolated
        // pose is shown does not keep the other from being restored.
        body->transform().setLocalPose({now.position == shown.position ? real.position : now.position,
                                        now.rotation == shown.rotation ? real.rotation : now.rotation});
    }
    _shown.clear();
    _mover = Mover::Scene;
}

void Simulation::MarkStale(Body& body)
{
    Enlist(_staleBodies, body, body.stale);
    Wake(body);
}

void Simulation::NoteCollidersBelow(const Body& body)
{
    body.owner.object().ForEachInChildren<Collider>([&](Collider& collider) {
        if (collider.isActiveAndEnabled())
            NoteChange(Fixture::Of(collider));
    });
}

void Simulation::Refresh(Fixture& fixture)
{
    const Collider& collider = fixture.collider;
    const ColliderForm form = collider.form();
    // A change between trigger and solid is treated as leaving and coming back, so that no contact
    // of the former kind lives on.
    if (form.kind == ColliderForm::Kind::None || fixture.trigger != collider.isTrigger())
        Withdraw(fixture);
    if (form.kind == ColliderForm::Kind::None)
        return fixture.ReportNoSize();
    fixture.reported = false;
    fixture.trigger = collider.isTrigger();

    // The contacts stay, but what they hold was found with the former shape.
    const bool reshaped = fixture.shape.Become(form);
    if (reshaped)
        for (Contact* contact : fixture.contacts)
            _contacts.Forget(*contact);

    Body* body = fixture.FindBody();
    Attach(fixture, body);
    if (body) {
        // A collider that moved along with its body keeps its pose within it, apart from rounding.
        // The mass is then left alone, and the body is not marked stale on this account.
        const Pose inBody = Inverse(body->owner.transform().pose()) * form.pose;
        if (reshaped || body->massStale || !IsSame(inBody, fixture.inBody)) {
            fixture.inBody = inBody;
            body->massStale = true;
            MarkStale(*body);
        }
    }

    // Comes before the look at the layer, because NoteNewRules does nothing for a fixture that has
    // no leaf in the tree.
    Place(fixture, ToBullet(form.pose));
    if (std::exchange(fixture.layer, collider.object().layer()) != fixture.layer)
        NoteNewRules(fixture);
    WakeAround(fixture);
}

void Simulation::Attach(Fixture& fixture, Body* body)
{
    if (fixture.body == body)
        return;
    if (fixture.body)
        std::erase(fixture.body->fixtures, &fixture);
    if (body)
        body->fixtures.push_back(&fixture);
    // Both the body it leaves and the one it joins have a new mass. Either may be null.
    for (Body* changed : {std::exchange(fixture.body, body), body}) {
        if (changed) {
            changed->massStale = true;
            MarkStale(*changed);
        }
    }
    NoteNewRules(fixture);
}

void Simulation::Withdraw(Fixture& fixture)
{
    if (!fixture.leaf)
        return;
    // Goes through the contacts, so it has to run before they are removed. Otherwise a crate
    // asleep on a vanishing floor would stay in the air.
    WakeAround(fixture);
    while (!fixture.contacts.empty())
        _contacts.Remove(*fixture.contacts.back());
    _tree.Remove(fixture);
    Attach(fixture, nullptr);
    // After Attach, which can put the fixture on these lists by way of NoteNewRules.
    Delist(_unpaired, fixture, fixture.unpaired);
    Delist(_stirred, fixture, fixture.stirred);
    fixture.shape.Become({});
}

void Simulation::Place(Fixture& fixture, const btTransform& place)
{
    fixture.shape.setPlace(place);
    if (_tree.Place(fixture))
        Enlist(_unpaired, fixture, fixture.unpaired);
    Enlist(_stirred, fixture, fixture.stirred);
}

void Simulation::WakeAround(const Fixture& fixture)
{
    // Triggers push nothing, so a change to one gives its neighbours no reason to wake.
    for (const Contact* contact : fixture.contacts)
        if (const Fixture& other = contact->Opposite(fixture); other.isDynamic() && !contact->isTrigger())
            Wake(*other.body);
}

void Simulation::WakeJoined(const Body& body)
{
    for (const Joint* joint : body.joints)
        if (Body* other = joint->BodyOpposite(body))
            Wake(*other);
}

}
