#pragma once

#include "toolkit/locomotion/StickControl.h"

namespace qel {

/// What one axis of a stick does to the play area.
class ObjectControlAction : public Component {
public:
    static void Describe(TypeBuilder<ObjectControlAction>& type);

    /// Whether the last action to slide on this axis was moving. Pointers select nothing meanwhile.
    static bool isSliding(StickAxis axis) { return (*_sliding)[int(axis)]; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Once in each frame.
    virtual void Process(const ObjectControlEvent& event) = 0;

    /// When it, or its stick, is switched off.
    virtual void Halt() {}

    StickAxis listenOnAxis() const { return _axis; }
    void setSliding(bool sliding) const { (*_sliding)[int(_axis)] = sliding; }

    /// About the vertical through the head, which stays where it is.
    static void RotateAroundPlayer(Transform& controlled, float degrees);

private:
    static inline PerRun<std::array<bool, 2>> _sliding;

    Ref<StickControl> _control;  ///< The one on or above its object, unless it is given another.
    StickAxis _axis = StickAxis::X;
};

/// Walks at a steady speed, as far as the body lets it.
class SlideAction final : public ObjectControlAction {
public:
    static void Describe(TypeBuilder<SlideAction>& type);

private:
    void Process(const ObjectControlEvent& event) override;
    void Halt() override { setSliding(false); }

    float _speed = 2;  ///< Metres per second.
};

/// Turns smoothly.
class RotateAction final : public ObjectControlAction {
public:
    static void Describe(TypeBuilder<RotateAction>& type);

private:
    void Process(const ObjectControlEvent& event) override;

    float _speed = 120;  ///< Degrees per second.
};

}
