#pragma once

#include "engine/data/Template.h"
#include "engine/system/PerRun.h"
#include "game/audio/SoundEffect.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

class Image;
class LifetimeObjectManager;

/// The player's blaster. A controller button fires its shots, with a reload delay, a random spread and heat that
/// overheats it. A bonus weapon can stand in for its own for a while.
class PlayerWeaponFire final : public Component {
public:
    enum class Hand { Left = 0, Right = 1 };

    /// What the blaster fires and how.
    struct WeaponParams {
        static void Describe(TypeBuilder<WeaponParams>& type);

        bool _buttonHold = true;             ///< Fires while the button is held, or else once for each press.
        float _reloadDelay = 0.2f;           ///< The least time between shots.
        float _overheatIncrement = 0.1f;     ///< Heat that a shot adds.
        float _cooldownRate = 0.05f;         ///< Cooling a second, while not overheated.
        float _overheatCooldownRate = 0.3f;  ///< Cooling a second, while overheated.
        float _accuracy = 0;                 ///< Degrees: the full width of the spread on each of two axes.
        TemplatePtr _projectilePrefab;
        TemplatePtr _overheatPrefab;
    };

    static void Describe(TypeBuilder<PlayerWeaponFire>& type);
    static PlayerWeaponFire* instance() { return _instance->get(); }

    float heatLevel() const { return _heatLevel; }
    bool overheated() const { return _overheated; }
    const WeaponParams& currentWeapon() const { return _currentWeapon; }

    /// For `bonusTime` seconds, then the default weapon again. A time of 0 or less lasts until the next change.
    void SetWeaponBonus(const WeaponParams& weaponParams, float bonusTime);
    void FirePressed();
    void FireWeapon();

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsFireButtonPressed() const;

    static inline PerRun<Ref<PlayerWeaponFire>> _instance;

    ButtonAlias _fireButton = ButtonAlias::Undefined;
    Hand _hand = Hand::Right;
    Ref<Image> _overheatBar;
    float _overheatBarSize = 0.1f;  ///< The heat bar's width at full heat.
    WeaponParams _defaultWeapon;
    SoundEffect _overheatSoundName;
    SoundEffect _cooledDownSoundName;

    WeaponParams _currentWeapon;
    float _bonusWeaponTimer = 0;
    float _reloadTimer = 0;
    float _heatLevel = 0;
    bool _overheated = false;
    bool _prevFireButtonPressed = false;
    Ref<LifetimeObjectManager> _lifetimeObjectManager;
};

/// Aims its object at a target, or like its parent without one.
class PointAtTarget final : public Component {
public:
    static void Describe(TypeBuilder<PointAtTarget>& type);

    Transform* target() const { return _target.get(); }
    void setTarget(Transform* target) { _target = target; }

    void OnFirstFrame() override { _offsetQuat = Euler(_offset); }
    void OnFrame() override;

private:
    Ref<Transform> _target;
    Vec3 _offset{0};          ///< Degrees.
    float _maxTurnSpeed = 0;  ///< Degrees a second. 0 turns at once.

    Quat _offsetQuat;
};

}
