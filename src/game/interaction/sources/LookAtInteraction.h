#pragma once

#include "engine/math/Plane.h"
#include "game/interaction/sources/SimpleInteraction.h"

namespace qel {

class Renderer;

/// Completes once the player has looked at its object for a while, and uncompletes when the look ends.
class LookAtInteraction final : public SimpleInteraction {
public:
    enum class Mode { DotAngle, FrustumCheck };

    static void Describe(TypeBuilder<LookAtInteraction>& type);

    void Reset() override {}
    void Check() const override;
    void OnFrame() override;

private:
    bool IsInView(const Transform& headset, Vec3 toObject);
    bool HasClearView(Vec3 eye);
    bool IsFacing(Vec3 toObject);
    bool IsInRange(Vec3 toObject);

    /// The type of check to use to determine whether the player is looking at the object.
    Mode _mode = Mode::DotAngle;

    float _maxViewAngle = 25;             ///< Off the gaze, with DotAngle. Zero is any.
    Ref<Renderer> _frustumCheckRenderer;  ///< What must be in the picture, with FrustumCheck.
    float _maxDistance = 6;               ///< Zero is any.
    float _maxNormalAngle = 0;            ///< How far off the object's front the player may stand. Zero is anywhere.
    float _triggerTime = 0.5f;
    bool _checkClearView = true;

    /// If set, the interaction will not uncomplete based on distance alone.
    bool _ignoreDistanceForUncomplete = false;

    // What the last tests found.
    float _currentViewAngle = 0;
    float _currentNormalAngle = 0;
    bool _currentClearView = false;
    float _currentDistanceSq = 0;
    Frustum _cameraPlanes;

    float _triggerTimer = 0;
};

}
