#pragma once

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

class VaskSlideObjectControlAction;

/// A volume that changes the walking speed while the player's body is in it.
class WalkSpeedZone final : public Component {
public:
    static void Describe(TypeBuilder<WalkSpeedZone>& type);

    bool useFixedSpeed() const { return _useFixedSpeed; }
    float fixedSpeed() const { return _fixedSpeed; }
    float speedMultiplier() const { return _speedMultiplier; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.other); }

    /// A zone that goes away makes no exit, and must not slow the player for good.
    void OnDisable() override;

private:
    bool _useFixedSpeed = false;
    float _fixedSpeed = 0;
    float _speedMultiplier = 0;
};

/// Sets the top speeds of the two slide actions, by the zone that the body entered last.
class WalkSpeedModifier final : public Component {
public:
    static void Describe(TypeBuilder<WalkSpeedModifier>& type);
    static WalkSpeedModifier* instance() { return _instance->get(); }

    /// It counts from the next SetWalkSpeeds, and not in a zone with a fixed speed.
    static float settingsMultiplier() { return *_settingsMultiplier; }
    static void setSettingsMultiplier(float multiplier) { *_settingsMultiplier = multiplier; }

    static void Push(WalkSpeedZone& zone);
    static void Pop(WalkSpeedZone& zone);
    static bool IsIn(const WalkSpeedZone& zone)
    {
        return std::find(_currentZone->begin(), _currentZone->end(), &zone) != _currentZone->end();
    }
    void SetWalkSpeeds();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline PerRun<Ref<WalkSpeedModifier>> _instance;
    static inline PerRun<float> _settingsMultiplier{1};
    static inline PerRun<std::vector<Ref<WalkSpeedZone>>> _currentZone;  ///< They outlast a change of control scheme.

    Ref<VaskSlideObjectControlAction> _yAxisWalkControl;
    Ref<VaskSlideObjectControlAction> _xAxisWalkControl;
    float _speedForward = 1;
    float _speedBackward = 0.5f;
    float _speedStrafe = 0.4f;
};

}
