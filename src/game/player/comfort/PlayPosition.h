#pragma once

#include "engine/scene/Component.h"
#include "game/player/Settings.h"

namespace qel {

class VaskBodyPhysics;

/// Sets the local height of the space that the head and hands are tracked in, by the runtime's origin or by force.
class OVREyeLevel final : public Component {
public:
    static void Describe(TypeBuilder<OVREyeLevel>& type);

    void ForceEyeHeight(bool force) { _forceEyeHeight = force; }
    void SetEyeHeight(float height) { _customEyeHeight = height; }

    void OnFrame() override;

private:
    std::vector<Ref<Transform>> _shiftObject;
    bool _forceEyeHeight = false;
    float _customEyeHeight = 0;
};

/// Lets a seated player see the world from a standing height.
class VaskSeatedModifier final : public Component {
public:
    static void Describe(TypeBuilder<VaskSeatedModifier>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _seatedOffset = 0;  ///< How much lower the eyes are when seated, so it is negative.

    SettingsWatch _settings;
    Ref<VaskBodyPhysics> _bodyPhysics;
};

/// Raises what a seated player could not reach.
class SeatedStandingModifier final : public Component {
public:
    static void Describe(TypeBuilder<SeatedStandingModifier>& type);

    void ChangeModifier(bool seated) const;

    void OnEnable() override;
    void OnFrame() override;

private:
    float _seatingModifier = 0;
    std::vector<Ref<Transform>> _shiftObject;

    SettingsWatch _settings;
    std::vector<float> _originHeights;
};

}
