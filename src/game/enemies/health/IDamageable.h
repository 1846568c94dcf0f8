#pragma once

namespace qel {

class Transform;

/// Hears of the hits on a health bar. One on the bar's own object is found without registering.
class IDamageable {
public:
    /// Told before the hit points change.
    virtual void OnDamaged(float hp, Transform* source) = 0;

    /// The bar has reached zero. `source` came with the killing hit.
    virtual void OnDestroyed(Transform* source) = 0;

protected:
    ~IDamageable() = default;
};

}
