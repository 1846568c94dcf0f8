/*
 * Switches the StealthObject beside it to attracting attention on a hard impact or on movement,
 * and back off once a timer that each trigger refills has run out.
 */
#include "game/enemies/stealth/StealthActivateOnCollision.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/stealth/StealthObject.h"

namespace qel {

void StealthActivateOnCollision::Describe(TypeBuilder<StealthActivateOnCollision>& type)
{
    using T = StealthActivateOnCollision;
    type.Field("_minimumCollisionForce", &T::_minimumCollisionForce)
        .Field("_activationTime", &T::_activationTime)
        .Field("_minSpeed", &T::_minSpeed)
        .Operation("StartAttract", &T::StartAttract);
}

void StealthActivateOnCollision::Check() const
{
    if (!GetComponent<StealthObject>())
        throw ContentError("a prop that attracts attention needs a StealthObject on its object");
    if (!GetComponent<RigidBody>())
        throw ContentError("a prop that attracts attention needs a RigidBody on its object");
}

void StealthActivateOnCollision::OnFirstFrame()
{
    _stealthObject = GetComponent<StealthObject>();
    _rigidBody = GetComponent<RigidBody>();
    if (_stealthObject)
        _stealthObject->StopAttactingAttention();
}

void StealthActivateOnCollision::OnCollisionEnter(const Collision& collision)
{
    // The settle time is tested here and in OnFrame, not in StartAttract, so a direct call of that
    // operation works at once.
    if (_lifeTimer > kSettleTime && Length(collision.force()) > _minimumCollisionForce)
        StartAttract();
}

void StealthActivateOnCollision::OnFrame()
{
    const float delta = Time::delta();
    _attractTimer -= delta;
    _lifeTimer += delta;
    // This comes before the speed test, so a prop that still moves as the timer ends is switched
    // on again in the same frame.
    if (_attractTimer <= 0 && _stealthObject)
        _stealthObject->StopAttactingAttention();
    if (_lifeTimer > kSettleTime && _rigidBody && Length(_rigidBody->velocity()) > _minSpeed)
        StartAttract();
}

void StealthActivateOnCollision::StartAttract()
{
    if (_stealthObject)
        _stealthObject->StartAttactingAttention();
    // The time is set, not added: with 10 s, triggers at 0 s and 4 s end it at about 14 s.
    _attractTimer = _activationTime;
}

}
