#pragma once

#include "engine/math/Curve.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class ControllableValueBehaviour;
class DRELK_BaseControllable;

/// Drives a lever or a dial along a curve over the clip.
struct ControllableValueAsset final : TimelineAssetBase<ControllableValueBehaviour> {
    enum class Mode { Relative = 0, Absolute = 1 };

    static void Describe(TypeBuilder<ControllableValueAsset>& type);

    void Check() const override;

    Mode _mode = Mode::Relative;  ///< Relative adds the curve to the value at the enter.
    Curve _curve;                 ///< Over the clip, from 0 to 1.
    SceneReference<Object> _controllableObject;
    bool _limitToFirstRotation = false;  ///< At the exit the value is brought into 0 to the period.
    float _rotationPeriod = 0;
    bool _snapToValue = false;  ///< At the exit the value goes to the nearest step.
    float _snapDivisionSize = 0;
};

class ControllableValueBehaviour final : public TimelineBehaviour<ControllableValueAsset> {
    void OnInitialize() override { _controllableObject = Resolve(asset()._controllableObject); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;
    void OnBehaviourExit(const PlayableFrame&) override;
    bool Missing() const;

    Ref<Object> _controllableObject;
    Ref<DRELK_BaseControllable> _controllable;
    float _startValue = 0;
};

}
