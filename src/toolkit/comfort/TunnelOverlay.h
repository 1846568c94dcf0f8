#pragma once

#include "engine/scene/Component.h"

namespace qel {

class MeshRenderer;

/// Narrows the view while the play area turns or moves, which keeps most stomachs calm.
class TunnelOverlay : public Component {
public:
    static void Describe(TypeBuilder<TunnelOverlay>& type);

    /// How much of the view is covered, from 0 to about 1.
    float effectSize() const { return _size; }

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

protected:
    /// How hard the play area moved in this step: 0 at the minimum and 1 at the maximum.
    virtual float MeasureMotion(Vec3 forward, Vec3 position) const;

    /// Multiplies both sizes.
    virtual float strength() const { return 1; }

    /// Puts the size on the screen. By default it covers the whole view, whatever the eyes' fields.
    virtual void Show();

    float minimumRotation = 0;  ///< Degrees per second.
    float maximumRotation = 45;
    float minimumSpeed = 0;  ///< Metres per second.
    float maximumSpeed = 1;  ///< 0 or less ignores movement.
    Colour effectColor = kBlack;
    float initialEffectSize = 0;
    float maximumEffectSize = 0.65f;
    float featherSize = 0.1f;
    float smoothingTime = 0.15f;
    float maximumEffectCoverage = 1.15f;

private:
    Ref<MeshRenderer> _screen;
    float angularVelocity = 0;  ///< The part of the size that follows the motion.
    float angularVelocitySlew = 0;
    Vec3 lastForward;
    Vec3 lastPosition;
    float _size = 0;
};

}
