/*
 * Listens to a health bar and completes an interaction on its destruction or after enough damage,
 * raising an event on each change.
 */
#include "game/enemies/health/EnemyHealthInteraction.h"

#include "game/enemies/health/HealthBar.h"

namespace qel {

void EnemyHealthInteraction::Describe(TypeBuilder<EnemyHealthInteraction>& type)
{
    using T = EnemyHealthInteraction;
    type.Field("_health", &T::_health)
        .Field("_type", &T::_type)
        .Field("_damageAmount", &T::_damageAmount)
        .Field("_uncompleteOnDisable", &T::_uncompleteOnDisable)
        .Operation("CompleteInteraction", &T::CompleteInteraction)
        .Operation("UncompleteInteraction", &T::UncompleteInteraction);
}

void EnemyHealthInteraction::OnFirstFrame()
{
    // A bar on this same object finds its listeners by itself, so only a bar elsewhere needs the
    // registration.
    if (!_health)
        _health = GetComponent<HealthBar>();
    else if (&_health->object() != &object())
        _health->AddDamageable(*this);
}

void EnemyHealthInteraction::OnDestroy()
{
    if (_health)
        _health->RemoveDamageable(*this);
}

void EnemyHealthInteraction::OnDisable()
{
    if (_uncompleteOnDisable)
        UncompleteInteraction();
}

void EnemyHealthInteraction::CompleteInteraction()
{
    _complete = true;
    onInteractionComplete.Raise(this, *this);
}

void EnemyHealthInteraction::UncompleteInteraction()
{
    _complete = false;
    onInteractionUncomplete.Raise(this, *this);
}

void EnemyHealthInteraction::OnDamaged(float hp, Transform*)
{
    // The sum runs on after completion, and healing lowers it. With a _damageAmount of 10, hits of
    // 4, 4 and 3 complete it on the third, at 11. Uncompleting keeps the sum, so the next hit can
    // complete it again.
    _damageTaken += hp;
    if (!_complete && _type == Type::Damage && _damageTaken >= _damageAmount)
        CompleteInteraction();
}

void EnemyHealthInteraction::OnDestroyed(Transform*)
{
    if (_type == Type::Destroy)
        CompleteInteraction();
}

}
