#pragma once

#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class SoundChannel;

/// Turns a yaw bone and an aiming bone towards a target, on top of their animation: blended in and out over a
/// second, never faster than their rates, with a sound while they turn.
class CharacterLookAt final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Late;
    static void Describe(TypeBuilder<CharacterLookAt>& type);

    /// The last target, which it goes on following while it blends back.
    Transform* lookTarget() const { return _lookTarget.get(); }
    /// None blends back.
    void setLookTarget(Transform* target);
    void setRotateSoundEffect(const SoundEffect& sound) { _rotateSoundEffectName = sound; }

    float blend() const { return _lerp; }

    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Quat RestingRotation(const Transform& bone, bool animated, Quat initial) const;

    Ref<Transform> _rotateYBone;
    bool _yBoneIsAnimated = true;  ///< Its resting rotation is its animated one, or else the one it had at first.
    Ref<Transform> _rotateZBone;
    bool _zBoneIsAnimated = false;
    bool _flipLookDirectionY = true;  ///< For bones whose forward axis points backwards.
    bool _flipLookDirectionZ = true;
    float _maxRotationRateY = 5;  ///< Degrees a second.
    float _maxRotationRateZ = 5;  ///< Degrees a second.
    SoundEffect _rotateSoundEffectName;

    Ref<Transform> _lookTarget;
    bool _lookEnable = false;
    float _lerp = 0;
    Quat _previousRotateY;
    Quat _previousRotateZ;
    Quat _initialRotateY;
    Quat _initialRotateZ;
    Vec3 _prevYForward{0};
    Vec3 _prevZForward{0};
    float _aliveTime = 0;
    Ref<SoundChannel> _rotateSoundChannel;
};

}
