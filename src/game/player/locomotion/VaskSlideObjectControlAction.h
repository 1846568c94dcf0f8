#pragma once

#include "game/player/locomotion/DRELK_BaseObjectControlAction.h"

namespace qel {

class BodyPhysics;

/// Slides the player along one axis of a stick, and coasts to a halt when it is let go.
class VaskSlideObjectControlAction : public DRELK_BaseObjectControlAction {
public:
    static void Describe(TypeBuilder<VaskSlideObjectControlAction>& type);

    static bool movingX() { return isSliding(StickAxis::X); }
    static bool movingY() { return isSliding(StickAxis::Y); }

    float maximumSpeedPositive = 3;  ///< Metres per second, before the walk-speed setting.
    float maximumSpeedNegative = 1;
    float deceleration = 0.1f;  ///< Speed lost in each frame.
    float fallingDeceleration = 0.01f;
    float speedMultiplier = 1.5f;  ///< While the modifier button is held.
    Ref<BodyPhysics> bodyPhysics;  ///< The player's, unless it is given another.

protected:
    void Process(const ObjectControlEvent& event) override;
    void Halt() override;

    virtual float CalculateSpeed(float input, bool falling, bool modifier) const;
    virtual float Decelerate(float speed, bool falling) const;
    virtual void Move(Transform& controlled, const Transform& device, Vec3 direction);

private:
    float currentSpeed = 0;
};

}
