/*
 * Counts down a random pause, then gives one registered attacker, picked at random, its turn
 * through OnAllocatedAttack. Attackers join and leave through AddAttacker and RemoveAttacker, and
 * entries whose attacker is gone are dropped before a pick. The pause runs down only while
 * somebody is listed.
 */
#include "game/enemies/stealth/EnemyAttackPacing.h"

#include "engine/system/Random.h"

namespace qel {

void EnemyAttackPacing::Describe(TypeBuilder<EnemyAttackPacing>& type)
{
    using T = EnemyAttackPacing;
    type.Field("_timeBetweenAttacksMin", &T::_timeBetweenAttacksMin)
        .Field("_timeBetweenAttacksMax", &T::_timeBetweenAttacksMax)
        .Operation("ResetAttackTimer", &T::ResetAttackTimer)
        .Operation("StartAttack", &T::StartAttack);
}

void EnemyAttackPacing::Check() const
{
    if (_timeBetweenAttacksMin > _timeBetweenAttacksMax)
        throw ContentError("an attack pacing's \"_timeBetweenAttacksMin\" is above its \"_timeBetweenAttacksMax\"");
}

void EnemyAttackPacing::OnCreate()
{
    *_instance = this;
}

void EnemyAttackPacing::OnDestroy()
{
    // Another one may have taken the place since, and that one must stay.
    if (*_instance == this)
        *_instance = nullptr;
}

void EnemyAttackPacing::AddAttacker(IPacedAttacker& attacker)
{
    // A second entry would double its chance of a turn.
    if (!HasAttacker(attacker))
        _attackerList.emplace_back(attacker);
}

void EnemyAttackPacing::RemoveAttacker(IPacedAttacker& attacker)
{
    std::erase(_attackerList, Ref<IPacedAttacker>(attacker));
}

bool EnemyAttackPacing::HasAttacker(const IPacedAttacker& attacker) const
{
    return std::ranges::any_of(_attackerList, [&](const Ref<IPacedAttacker>& a) { return a.get() == &attacker; });
}

void EnemyAttackPacing::ResetAttackTimer()
{
    _attackTimer = Random::Range(_timeBetweenAttacksMin, _timeBetweenAttacksMax);
}

void EnemyAttackPacing::OnFrame()
{
    std::erase(_attackerList, Ref<IPacedAttacker>());
    // The timer stands still without attackers: with 0.5 s left when the last one goes, the next
    // to join gets a turn after 0.5 s.
    if (_attackerList.empty())
        return;
    _attackTimer -= Time::delta();
    if (_attackTimer <= 0) {
        ResetAttackTimer();
        StartAttack();
    }
}

void EnemyAttackPacing::StartAttack()
{
    // As an operation it can also run outside OnFrame, so it clears the list itself.
    std::erase(_attackerList, Ref<IPacedAttacker>());
    if (_attackerList.empty())
        return;
    if (IPacedAttacker* attacker = _attackerList[size_t(Random::Range(0, int(_attackerList.size())))].get())
        attacker->OnAllocatedAttack();
}

}
