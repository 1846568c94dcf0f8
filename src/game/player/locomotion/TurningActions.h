#pragma once

#include "game/player/Settings.h"
#include "game/player/locomotion/DRELK_BaseObjectControlAction.h"

namespace qel {

/// What the two turning actions share: snaps about the head, each with a blink.
class SnapTurningAction : public DRELK_BaseObjectControlAction {
public:
    static void Describe(TypeBuilder<SnapTurningAction>& type);

    bool ValidThreshold(float axis) const;

protected:
    static constexpr std::array _anglePerSnapLevels = {22.5f, 30.f, 45.f, 90.f};

    explicit SnapTurningAction(float multiplier) : angleMultiplier(multiplier) {}

    static int ReadSnapSetting() { return ReadSetting("SnapTurnSetting", 2, _anglePerSnapLevels.size()); }

    /// Also starts the wait for the next snap.
    float SnapAngle(int setting, float axis, bool modifier);
    void Snap(Transform& controlled, float degrees) const;

    float angleMultiplier;  ///< While the modifier button is held.
    float snapDelay = 0.5f;
    float blinkTransitionSpeed = 0.6f;
    float axisThreshold = 0;
    double snapDelayTimer = 0;
};

class VaskSnapRotateObjectControlAction final : public SnapTurningAction {
public:
    VaskSnapRotateObjectControlAction() : SnapTurningAction(1.5f) {}

    float Rotate(float axis, bool modifier) { return SnapAngle(ReadSnapSetting(), axis, modifier); }

private:
    void Process(const ObjectControlEvent& event) override;
};

/// Turns by snaps or smoothly, as the settings say.
class VaskMultiRotateObjectControlAction final : public SnapTurningAction {
public:
    static void Describe(TypeBuilder<VaskMultiRotateObjectControlAction>& type);

    VaskMultiRotateObjectControlAction() : SnapTurningAction(1) {}

    float SnapRotate(float axis, bool modifier) { return SnapAngle(_snapTurnSetting, axis, modifier); }
    float SmoothRotate(float axis, bool modifier) const;
    void UpdateSavedValues();

private:
    static constexpr std::array _turnSpeeds = {15.f, 25.f, 40.f};  ///< Tens of degrees per second.

    void Process(const ObjectControlEvent& event) override;

    float rotationMultiplier = 1;
    float snapDelayDebounce = 0.025f;

    SettingsWatch _settings;
    bool _isSnapRotate = true;
    int _snapTurnSetting = -1;
    int _smoothTurnSetting = -1;
    bool _stickActive = false;
};

}
