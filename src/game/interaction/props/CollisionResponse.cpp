/*
 * Turns the prop's own speed in a collision into an impact sound, a break, or both. The first
 * frame puts the prop in its whole state, and each collision is then measured against two separate
 * thresholds, the sound being tried first. Once broken, it makes no more impact sounds.
 */
#include "game/interaction/props/CollisionResponse.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/system/Time.h"
#include "game/audio/SoundEffectSystem.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

void CollisionResponse::Describe(TypeBuilder<CollisionResponse>& type)
{
    using T = CollisionResponse;
    type.Field("_collisionSoundEffectName", &T::_collisionSoundEffectName)
        .Field("_minimumSoundVelocity", &T::_minimumSoundVelocity)
        .Field("_maximumChannels", &T::_maximumChannels)
        .Field("_minimumRepeatTime", &T::_minimumRepeatTime)
        .Field("_minimumBreakVelocity", &T::_minimumBreakVelocity)
        .Field("_breakSoundEffectName", &T::_breakSoundEffectName)
        .Field("_unbrokenObject", &T::_unbrokenObject)
        .Field("_brokenObject", &T::_brokenObject);
}

void CollisionResponse::OnFirstFrame()
{
    _rigidBody = GetComponent<RigidBody>();
    if (_brokenObject)
        _brokenObject->SetActive(false);
    if (_unbrokenObject)
        _unbrokenObject->SetActive(true);
}

void CollisionResponse::OnCollisionEnter(const Collision& collision)
{
    if (!_rigidBody)
        return;

    // Both limits are strict: with the default of 0.5 for each, a hit at exactly 0.5 does nothing,
    // while one at 0.6 can sound and also breaks a prop that has a model to change.
    const float speed = Length(collision.ownVelocity);
    if (!_broken && speed > _minimumSoundVelocity && Time::now() - _lastPlayTime > _minimumRepeatTime)
        PlayImpact();
    if (speed > _minimumBreakVelocity && (_brokenObject || _unbrokenObject))
        Break();
}

void CollisionResponse::PlayImpact()
{
    const SoundEffectSystem* sounds = SoundEffectSystem::instance();
    // A sound refused here leaves _lastPlayTime alone, so the next hit does not have to wait out
    // the repeat time again. Without a sound system the channel limit is not applied.
    if (sounds && sounds->GetChannelCountForObject(transform()) >= _maximumChannels)
        return;
    _collisionSoundEffectName.Play(transform());
    _lastPlayTime = Time::now();
}

void CollisionResponse::Break()
{
    _broken = true;
    _breakSoundEffectName.Play(transform());
    if (_brokenObject) {
        // Let go first: the hand would give the body back the state it had before it was taken, and a body with no
        // collider that falls falls through the world.
        if (auto* interactable = GetComponent<DRELK_InteractableObject>())
            interactable->ForceStopInteracting();
        _brokenObject->SetActive(true);
        _rigidBody->setKinematic(true);
        if (auto* collider = GetComponent<Collider>())
            collider->setEnabled(false);
    }
    if (_unbrokenObject)
        _unbrokenObject->SetActive(false);
}

}
