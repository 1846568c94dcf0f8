#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

/// An enemy that takes turns at a charged attack.
class IPacedAttacker {
public:
    /// It is this attacker's turn.
    virtual void OnAllocatedAttack() = 0;

protected:
    ~IPacedAttacker() = default;
};

/// Hands out turns at a charged attack, after random pauses, among the attackers that see an enemy. One to a scene.
class EnemyAttackPacing final : public Component {
public:
    static void Describe(TypeBuilder<EnemyAttackPacing>& type);
    static EnemyAttackPacing* instance() { return _instance->get(); }

    void AddAttacker(IPacedAttacker& attacker);
    void RemoveAttacker(IPacedAttacker& attacker);
    bool HasAttacker(const IPacedAttacker& attacker) const;
    void ResetAttackTimer();
    void StartAttack();

    void Check() const override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override { ResetAttackTimer(); }
    void OnFrame() override;

private:
    static inline PerRun<Ref<EnemyAttackPacing>> _instance;

    float _timeBetweenAttacksMin = 3;  ///< Seconds.
    float _timeBetweenAttacksMax = 6;  ///< Seconds.

    float _attackTimer = 0;
    std::vector<Ref<IPacedAttacker>> _attackerList;
};

}
