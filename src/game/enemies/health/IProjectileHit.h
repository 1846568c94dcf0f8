#pragma once

namespace qel {

class Projectile;

/// For a component that answers a shot on a collider of its object.
class IProjectileHit {
public:
    /// True if the hit counted, and the shot shows that it succeeded.
    virtual bool OnProjectileHit(Projectile& projectile) = 0;

protected:
    ~IProjectileHit() = default;
};

}
