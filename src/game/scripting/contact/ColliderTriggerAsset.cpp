/*
 * Performs a timeline action when a chosen collider touches or leaves the watched objects, which
 * are parts of the player's rig or a custom target. FindWatched picks the objects,
 * CreateCollisionEvents gets a relay for each, and AddNotifiers subscribes to the relays when the
 * clip is entered. Contacts come back through OnContact, which filters them. The relays are
 * prepared at initialisation and rebuilt on entry if they are unset or no longer fit the rig.
 */
#include "game/scripting/contact/ColliderTriggerAsset.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

// Unlike HandBody, this has no fallback: a headset without a rigid body gives null, just as a
// missing headset does.
Transform* HeadBody()
{
    const Transform* headset = PlayerRig::headset();
    const auto* body = headset ? headset->object().GetComponentInChildren<RigidBody>() : nullptr;
    return body ? &body->transform() : nullptr;
}

/// A hand's contacts go to the body that its touch has made below it, which is inactive while the hand is not tracked.
Transform* HandBody(Hand side)
{
    const Object* hand = PlayerRig::handObject(side);
    if (!hand)
        return nullptr;
    const auto* body = hand->GetComponentInChildren<RigidBody>(Inactive::Include);
    // Without a body the hand itself is watched, so it can still be given a relay.
    return body ? &body->transform() : &hand->transform();
}

}

void ColliderTriggerAsset::Describe(TypeBuilder<ColliderTriggerAsset>& type)
{
    using T = ColliderTriggerAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_targetMode", &T::_targetMode)
        .Field("_playerPart", &T::_playerPart)
        .Field("_customTarget", &T::_customTarget)
        .Field("_collider", &T::_collider)
        .Field("_onEnter", &T::_onEnter)
        .Field("_onStay", &T::_onStay)
        .Field("_onExit", &T::_onExit)
        .Field("_onComplete", &T::_onComplete);
}

void ColliderTriggerBehaviour::OnInitialize()
{
    Log::Info("CreateTrigger {0}", asset()._onComplete.DebugString());
    _collider = Resolve(asset()._collider);
    _customTarget = Resolve(asset()._customTarget);
    asset()._onComplete.setBehaviour(*this);
    // This comes after both references are resolved, because FindWatched reads _customTarget.
    CreateCollisionEvents();
}

ColliderTriggerBehaviour::Watched ColliderTriggerBehaviour::FindWatched() const
{
    // A target that leads nowhere still counts as one part, with a null transform.
    if (asset()._targetMode == ColliderTriggerAsset::Mode::Custom)
        return {{_customTarget ? &_customTarget->transform() : nullptr}, 1};

    const Ref<Transform> head = HeadBody(), left = HandBody(Hand::Left), right = HandBody(Hand::Right);
    switch (asset()._playerPart) {
        using enum ColliderTriggerAsset::PlayerPart;
    case LeftController: return {{left}, 1};
    case RightController: return {{right}, 1};
    // A missing hand keeps its place as null, because AreCollisionEventsValid goes by index: left
    // before right, and both after the head for Anything.
    case AnyController: return {{left, right}, 2};
    case Headset:
        if (head)
            return {{head}, 1};
        break;
    case Anything:
        if (head)
            return {{head, left, right}, 3};
        break;
    }
    return {};
}

void ColliderTriggerBehaviour::CreateCollisionEvents()
{
    // The old relays go first, or the new ones would be appended behind them and no longer match
    // _collisionTransforms index for index.
    DestroyCollisionEvents();
    // This holds for a custom target too. _collisionEventsSet stays false, so the next enter tries
    // again.
    if (!PlayerRig::headset())
        return Log::Warning("Early out: collision events not added!");

    const Watched found = FindWatched();
    _collisionTransforms.assign(found.span().begin(), found.span().end());
    // A null transform gets a null relay, which keeps the two lists parallel. The notifier methods
    // skip it.
    for (const Ref<Transform>& watched : _collisionTransforms)
        _collisionEvent.emplace_back(watched ? &AddOrGetEvent(watched->object()) : nullptr);
    _collisionEventsSet = !_collisionTransforms.empty();
}

void ColliderTriggerBehaviour::DestroyCollisionEvents()
{
    // Unsubscribing needs the list, so it has to come before the clear. The CollisionEvent
    // components themselves stay on their objects.
    RemoveNotifiers();
    _collisionEvent.clear();
    _collisionEventsSet = false;
}

bool ColliderTriggerBehaviour::AreCollisionEventsValid() const
{
    if (_collisionTransforms.empty())
        return false;
    // The custom target is resolved only at initialisation, so there is nothing newer to compare
    // it with.
    if (asset()._targetMode == ColliderTriggerAsset::Mode::Custom)
        return true;

    const Transform* headset = PlayerRig::headset();
    // The head is checked by ancestry, but the hands by identity with what HandBody finds now. If
    // a hand was watched itself and has since got a body below it, HandBody returns that body and
    // the check fails.
    const auto isOnHead = [&](const Transform* watched) { return watched && headset && watched->IsChildOf(*headset); };
    const auto& watched = _collisionTransforms;
    switch (asset()._playerPart) {
        using enum ColliderTriggerAsset::PlayerPart;
    case Headset: return isOnHead(watched[0].get());
    case LeftController: return watched[0] == HandBody(Hand::Left);
    case RightController: return watched[0] == HandBody(Hand::Right);
    case AnyController:
        return watched.size() == 2 && watched[0] == HandBody(Hand::Left) && watched[1] == HandBody(Hand::Right);
    case Anything:
        // Only what it does watch must still be the player's.
        return watched.size() == 3 && (!watched[0] || isOnHead(watched[0].get())) &&
               (!watched[1] || watched[1] == HandBody(Hand::Left)) &&
               (!watched[2] || watched[2] == HandBody(Hand::Right));
    }
    return true;
}

// A relay keeps duplicates, so a second call without RemoveNotifiers in between would make one
// contact act twice.
void ColliderTriggerBehaviour::AddNotifiers()
{
    for (const Ref<CollisionEvent>& relay : _collisionEvent)
        if (relay)
            relay->AddNotify(*this);
    _notifiersSet = true;
}

void ColliderTriggerBehaviour::RemoveNotifiers()
{
    for (const Ref<CollisionEvent>& relay : _collisionEvent)
        if (relay)
            relay->RemoveNotify(*this);
    _notifiersSet = false;
}

void ColliderTriggerBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (wasLeft())
        return;

    _addTime = Time::now();
    _addTimelinePos = director().time();
    if (!_collisionEventsSet || !AreCollisionEventsValid())
        CreateCollisionEvents();
    AddNotifiers();
}

void ColliderTriggerBehaviour::OnBehaviourUpdate(const PlayableFrame& frame)
{
    // OnJumped drops the relays but leaves the base class's entered flag set, so no new enter
    // event follows. This check is what starts the listening again.
    if (!_notifiersSet)
        OnBehaviourEnter(frame);
}

void ColliderTriggerBehaviour::OnJumped(double, double)
{
    // The jump that led into the clip is reported after the enter and must not drop the relays
    // just set up. Entered at game time 12.5 with the director at 4.0, the behaviour keeps them if
    // both still match, and drops them for a jump reported at 12.52.
    const bool jumpLedHere = Time::now() == _addTime && director().time() == _addTimelinePos;
    if (!jumpLedHere)
        DestroyCollisionEvents();
}

void ColliderTriggerBehaviour::OnContact(bool isWanted, const Collider& other)
{
    // A relay reports whatever touches its object, so the source collider is picked out here.
    if (isWanted && _collider == &other)
        asset()._onComplete.PerformAction(director());
}

}
