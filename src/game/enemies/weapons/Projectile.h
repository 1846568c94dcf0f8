#pragma once

#include "game/enemies/weapons/LifetimeObjectManager.h"

namespace qel {

class RigidBody;

/// A shot that flies straight at a fixed speed until it meets something on the layers that it cares about. It tells
/// what it hit, shows its effects, and lingers hidden for a while before it goes.
///
/// A shooter makes it under the lifetime object manager's object and, in the same frame, sets its firing object and
/// manager. It is launched at its first frame.
class Projectile final : public Component {
public:
    static void Describe(TypeBuilder<Projectile>& type);

    float damageHitPoints() const { return _damageHitPoints; }

    /// Nothing on or below it is ever hit.
    Transform* firingObject() const { return _firingObject.get(); }
    void setFiringObject(Transform* firingObject) { _firingObject = firingObject; }

    LifetimeObjectManager* lifetimeObjectManager() const { return _lifetimeObjectManager.get(); }
    void setLifetimeObjectManager(LifetimeObjectManager* manager) { _lifetimeObjectManager = manager; }

    bool hit() const { return _hit; }

    /// The launch.
    void Reset();

    /// `point` is where it hit `other`.
    void ProcessCollide(Collider& other, Vec3 point);

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool IsOnFiringObject(const Collider& collider) const;
    Object& SpawnEffect(const TemplatePtr& effect, Vec3 position, Transform* fallbackParent);

    float _velocity = 0;
    float _lifeTime = 5;
    float _destroyTime = 0.5f;
    float _damageHitPoints = 1;
    TemplatePtr _firingPrefab;
    TemplatePtr _destroyPrefab;
    TemplatePtr _hitSuccessPrefab;
    TemplatePtr _hitFailPrefab;
    std::string _ignoreLayerName = "PlayerFiringIgnore";
    std::string _triggerLayerName = "PlayerDamage";

    Ref<RigidBody> _rigidbody;
    int _ignoreLayer = -1;
    int _triggerLayer = -1;
    Vec3 _forwardDirection{0, 0, 1};
    float _lifeTimer = 0;
    float _hitTimer = 0;
    bool _hit = false;
    Ref<Transform> _firingObject;
    Ref<LifetimeObjectManager> _lifetimeObjectManager;
};

}
