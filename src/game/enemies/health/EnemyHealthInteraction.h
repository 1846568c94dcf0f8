#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/health/IDamageable.h"
#include "game/interaction/Interaction.h"

namespace qel {

class HealthBar;

/// Completes when a health bar is destroyed, or once it has taken enough damage.
class EnemyHealthInteraction final : public Component, public Interaction, public IDamageable {
public:
    enum class Type { Destroy = 0, Damage = 1 };

    static void Describe(TypeBuilder<EnemyHealthInteraction>& type);

    bool isInteractionComplete() const override { return _complete; }
    void Reset() override {}
    float damageTaken() const { return _damageTaken; }

    void CompleteInteraction();
    void UncompleteInteraction();

    void OnDamaged(float hp, Transform* source) override;
    void OnDestroyed(Transform* source) override;

    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<HealthBar> _health;  ///< Without one, the health bar beside it.
    Type _type = Type::Destroy;
    float _damageAmount = 0;
    bool _uncompleteOnDisable = false;

    bool _complete = false;
    float _damageTaken = 0;
};

}
