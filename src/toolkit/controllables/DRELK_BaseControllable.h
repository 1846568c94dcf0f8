#pragma once

#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/grab/attach/AxisGrabAttach.h"

namespace qel {

class DRELK_BaseControllable;

struct ControllableEvent {
    DRELK_BaseControllable& sender;
    float value;
    float normalizedValue;
};

/// For a component beside a rotator that must not take its settling into place for movement.
class ControllableSetupListener {
public:
    virtual void OnStartInit() = 0;
    virtual void OnFinishInit() = 0;

protected:
    ~ControllableSetupListener() = default;
};

/// A dial, lever, drawer or button: something with a *position*, in degrees or metres from where it was placed, between
/// two limits. It adds its own interactable object and grab attachment where content has not.
class DRELK_BaseControllable : public Component {
public:
    using Signal = Event<const ControllableEvent&>;

    static void Describe(TypeBuilder<DRELK_BaseControllable>& type);

    Signal valueChanged;

    /// Each once for each crossing. The limit that it starts at is reached in its first frame.
    Signal minLimitReached;
    Signal minLimitExited;
    Signal maxLimitReached;
    Signal maxLimitExited;
    Signal restingPointReached;

    /// Its position or, with `useStepAsValue`, the step that it is at.
    float GetValue() const;
    void SetValue(float value);
    float GetNormalizedValue() const { return InverseLerp(_limits.x, _limits.y, position()); }

    /// The values of its first and last step.
    Vec2 stepValueRange() const { return _stepValueRange; }

    /// A locked control can be held but not moved.
    bool isLocked() const { return _isLocked; }
    void setLocked(bool locked);

    /// Makes a change to the lock's field take effect.
    virtual void CheckLock();

    DRELK_InteractableObject& GetControlInteractableObject() const
    {
        return object().GetOrAddComponent<DRELK_InteractableObject>();
    }
    bool IsGrabbed() const { return GetControlInteractableObject().isGrabbed(); }

    /// Ends its coasting, and its way to a step or to rest.
    void StopMoving() const { attach().StopMoving(); }

    void Check() const override;
    void OnCreate() override;
    void OnFirstFrame() override { EmitEvents(); }
    void OnFieldsChanged() override { CheckLock(); }

protected:
    explicit DRELK_BaseControllable(Vec2 limits) : _limits(limits) {}

    virtual AxisGrabAttach& attach() const = 0;
    virtual float position() const { return attach().value(); }
    virtual void setPosition(float position) { attach().SetValue(position); }
    virtual bool hasLimits() const { return true; }

    /// Raises whatever follows from its position having changed.
    virtual void EmitEvents();

    /// Where it goes by itself from here once it is let go, if anywhere.
    std::optional<float> SettlingPosition() const;
    ControllableEvent MakeEvent() { return {*this, GetValue(), GetNormalizedValue()}; }

    AxisGrabAttach::Axis _axis = AxisGrabAttach::Axis::Y;
    Vec2 _limits;
    float _coastSeconds = 0;
    float _settleSeconds = 0.2f;
    std::optional<float> _restingPosition;

private:
    float StepAt(float position) const;
    float PositionOfStep(float step) const
    {
        return Lerp(_limits.x, _limits.y, InverseLerp(_stepValueRange.x, _stepValueRange.y, step));
    }
    void TrackCrossing(bool& state, float distance, Signal* reached, Signal* exited);

    float _startPosition = 0;
    float _limitMargin = 0.01f;  ///< How much of its travel counts as being at a limit, or at rest.
    float _restingPull = 1;      ///< From how far away it returns to rest, as a share of its travel.
    Vec2 _stepValueRange{0, 1};
    float _stepSize = 0.1f;
    bool _useStepAsValue = false;
    bool _snapToStep = false;
    bool _isLocked = false;

    float _lastValue = 0;
    bool _atMin = false;
    bool _atMax = false;
    bool _atRest = false;
};

}
