/*
 * Each late frame works out a resting and a looking rotation for both bones, mixes them by _lerp,
 * and moves the bones from last frame's result towards the mix at a limited rate. setLookTarget
 * supplies the target and decides which way _lerp runs. The angle turned, or a plain change of
 * direction when there is no target, decides whether the sound plays.
 */
#include "game/enemies/robot/CharacterLookAt.h"

#include "game/audio/SoundChannel.h"

namespace qel {
namespace {

/// The normalised linear blend, along the shorter way.
Quat Nlerp(Quat from, Quat to, float t)
{
    // A quaternion and its negative are the same rotation, but blending across a negative dot
    // product would go the long way round.
    if (glm::dot(from, to) < 0)
        to = -to;
    // The weighted sum can be shorter than 1, down to about 0.71 halfway between quaternions whose
    // dot product is 0.
    return glm::normalize(from * (1 - t) + to * t);
}

Vec3 ForwardOf(const Ref<Transform>& bone)
{
    return bone ? bone->forward() : Vec3(0);
}

}

void CharacterLookAt::Describe(TypeBuilder<CharacterLookAt>& type)
{
    using T = CharacterLookAt;
    type.Field("_rotateYBone", &T::_rotateYBone)
        .Field("_yBoneIsAnimated", &T::_yBoneIsAnimated)
        .Field("_rotateZBone", &T::_rotateZBone)
        .Field("_zBoneIsAnimated", &T::_zBoneIsAnimated)
        .Field("_flipLookDirectionY", &T::_flipLookDirectionY)
        .Field("_flipLookDirectionZ", &T::_flipLookDirectionZ)
        .Field("_maxRotationRateY", &T::_maxRotationRateY)
        .Field("_maxRotationRateZ", &T::_maxRotationRateZ)
        .Field("_rotateSoundEffectName", &T::_rotateSoundEffectName);
}

void CharacterLookAt::setLookTarget(Transform* target)
{
    // The old target is kept on null because OnLateFrame blends only while it has one. Clearing it
    // would cut the easing short.
    if (target)
        _lookTarget = target;
    _lookEnable = target != nullptr;
}

void CharacterLookAt::OnFirstFrame()
{
    if (_rotateYBone) {
        _initialRotateY = _rotateYBone->localRotation();
        // The rate limit starts from here. Without it the first turn would begin at a default
        // rotation instead of the bone's own.
        _previousRotateY = _rotateYBone->rotation();
    }
    if (_rotateZBone) {
        _initialRotateZ = _rotateZBone->localRotation();
        _previousRotateZ = _rotateZBone->rotation();
    }
    _prevYForward = ForwardOf(_rotateYBone);
    _prevZForward = ForwardOf(_rotateZBone);
}

Quat CharacterLookAt::RestingRotation(const Transform& bone, bool animated, Quat initial) const
{
    // An animated bone's current rotation serves as its rest. Any other bone still carries what
    // was written last frame, so its rest is rebuilt from the parent, or the look would feed back
    // into it.
    if (animated)
        return bone.rotation();
    const Transform* parent = bone.parent();
    return parent ? parent->rotation() * initial : initial;
}

void CharacterLookAt::OnLateFrame()
{
    const float delta = Time::delta();
    float turn = 0;
    if (_lookTarget && _rotateYBone) {
        _lerp = std::clamp(_lerp + (_lookEnable ? delta : -delta), 0.f, 1.f);
        const Vec3 dir = Normalised(_lookTarget->position() - _rotateYBone->position());
        Vec3 yawDirection(dir.x, 0, dir.z);
        Vec3 aimDirection = dir;
        if (_flipLookDirectionY)
            yawDirection = -yawDirection;
        if (_flipLookDirectionZ)
            aimDirection = -aimDirection;

        const Quat restY = RestingRotation(*_rotateYBone, _yBoneIsAnimated, _initialRotateY);
        // A target straight above or below leaves no horizontal direction, so the bone rests.
        const Quat lookY = yawDirection == Vec3(0) ? restY : LookRotation(yawDirection);
        // At the default 5 degrees a second, a frame of 0.02 seconds turns the bone by 0.1 degrees
        // at most, however far the blend has gone.
        const Quat newY = RotateTowards(_previousRotateY, Nlerp(restY, lookY, _lerp), _maxRotationRateY * delta);
        Quat newZ;
        if (_rotateZBone) {
            const Quat restZ = RestingRotation(*_rotateZBone, _zBoneIsAnimated, _initialRotateZ);
            const Quat lookZ = aimDirection == Vec3(0) ? restZ : LookRotation(aimDirection);
            newZ = RotateTowards(_previousRotateZ, Nlerp(restZ, lookZ, _lerp), _maxRotationRateZ * delta);
        }
        // How far the bones turned this frame, in degrees.
        turn = Angle(_previousRotateY, newY) + (_rotateZBone ? Angle(_previousRotateZ, newZ) : 0);
        _rotateYBone->setRotation(newY);
        // Written after the yaw bone: if this bone hangs below it, a later yaw would carry it off
        // its aim.
        if (_rotateZBone)
            _rotateZBone->setRotation(newZ);
        _previousRotateY = newY;
        _previousRotateZ = newZ;
    } else {
        // Counts the bones whose direction changed, so even one passes the 0.01 test below.
        turn = float(int(ForwardOf(_rotateYBone) != _prevYForward) + int(ForwardOf(_rotateZBone) != _prevZForward));
    }
    _prevYForward = ForwardOf(_rotateYBone);
    _prevZForward = ForwardOf(_rotateZBone);

    // Turning makes no sound in the first second of life.
    if (_aliveTime > 1) {
        const bool playing = _rotateSoundChannel && _rotateSoundChannel->isPlaying();
        if (turn > 0.01f && !playing)
            _rotateSoundChannel = _rotateSoundEffectName.Play(transform());
        else if (turn <= 0.01f && _rotateSoundChannel)
            SoundEffect::StopLoop(_rotateSoundChannel);
    }
    _aliveTime += delta;
}

void CharacterLookAt::OnDisable()
{
    // OnLateFrame can't end the loop once the component is disabled.
    SoundEffect::StopLoop(_rotateSoundChannel);
}

void CharacterLookAt::OnDestroy()
{
    SoundEffect::StopLoop(_rotateSoundChannel);
}

}
