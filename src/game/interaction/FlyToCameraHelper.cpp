/*
 * Carries an object to a point before the main camera, spins it there, then shrinks it, flies it
 * home or just ends, as _flyMode says. StartFly notes the way home and sets the phase; OnFrame
 * then advances that phase frame by frame, with _internalTimer shared by the timed ones. Finish
 * ends the flight by resuming the director and then raising the finished callbacks.
 */
#include "game/interaction/FlyToCameraHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/system/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/components/CameraHelper.h"
#include "game/interaction/Interaction.h"

namespace qel {

void FlyToCameraHelper::Describe(TypeBuilder<FlyToCameraHelper>& type)
{
    using T = FlyToCameraHelper;
    type.Field("_particleSystem", &T::_particleSystem)
        .Field("_cameraOffset", &T::_cameraOffset)
        .Field("_velocity", &T::_velocity)
        .Field("_flyOffTime", &T::_flyOffTime)
        .Field("_timeInFrontOfCamera", &T::_timeInFrontOfCamera)
        .Field("_rotationSpeed", &T::_rotationSpeed)
        .Field("_flyMode", &T::_flyMode);
}

// Home is read before the first move, since FlyHome steers by nothing else. The collider goes off
// here and is switched on again in FlyHome alone, not after a flight that ends at the camera.
void FlyToCameraHelper::StartFly(PlayableDirector* resumeDirector, OnFinished callback)
{
    _flyPhase = FlyPhase::Fly;
    _objectToMove = transform();
    _resumeDirector = resumeDirector;
    AddFinishedCallback(std::move(callback));
    _originalPosition = transform().position();
    _originalRotation = transform().localEulerAngles().y;
    _interaction = GetComponent<Interaction>();

    _onFlyList.Raise(object());
    if (_particleSystem)
        _particleSystem->Stop();
    EnableCollider(false);
}

void FlyToCameraHelper::AddFinishedCallback(OnFinished callback)
{
    if (callback)
        _onFinishedList.Add(std::move(callback));
}

void FlyToCameraHelper::AddFlyCallback(OnFly callback)
{
    if (callback)
        _onFlyList.Add(std::move(callback));
}

void FlyToCameraHelper::OnFrame()
{
    if (_flyPhase == FlyPhase::NotStarted || isFinished())
        return;
    // Tested ahead of the phases, so a release turns the object round within the same frame.
    // Without an interaction beside it, it turns back at once.
    if (_flyMode == FlyMode::FlyBackOnRelease && _flyPhase != FlyPhase::FlyBack &&
        !(_interaction && _interaction->isInteractionComplete()))
        TurnBack();

    if (_flyPhase == FlyPhase::TimeOnCamera) {
        Present();
    } else if (_flyPhase == FlyPhase::FlyOff) {
        Shrink();
    } else if (_flyPhase == FlyPhase::FlyBack) {
        FlyHome();
    } else if (FlyTowards(PresentationPoint())) {
        _flyPhase = FlyPhase::TimeOnCamera;
        _internalTimer = _timeInFrontOfCamera;
    }
}

Vec3 FlyToCameraHelper::PresentationPoint() const
{
    const Camera* camera = CameraHelper::GetMainCamera();
    return camera ? camera->transform().TransformPoint(_cameraOffset) : transform().position();
}

bool FlyToCameraHelper::FlyTowards(Vec3 target) const
{
    const Vec3 way = target - _objectToMove->position();
    const float step = _velocity * Time::delta();
    // A step of 2 m/s over 0.02 s is 0.04 m: from 0.03 m away it lands exactly on the target, from
    // 0.05 m it stops 0.01 m short.
    const bool arrives = Length(way) < step;
    _objectToMove->setPosition(arrives ? target : _objectToMove->position() + Normalised(way) * step);
    return arrives;
}

void FlyToCameraHelper::Spin(float degrees) const
{
    _objectToMove->Rotate(AngleAxis(degrees, kUp));
}

void FlyToCameraHelper::Present()
{
    _internalTimer -= Time::delta();
    _objectToMove->setPosition(PresentationPoint());
    Spin(Time::delta() * _rotationSpeed);
    if (_internalTimer > 0 || _flyMode == FlyMode::FlyBackOnRelease)
        return;

    _internalTimer = _flyOffTime;
    if (_flyMode == FlyMode::FlyBack)
        TurnBack();
    else if (_flyMode == FlyMode::FlyOff && _flyOffTime > 0)
        _flyPhase = FlyPhase::FlyOff;
    else
        Finish(FlyPhase::Finished);
}

void FlyToCameraHelper::Shrink()
{
    _internalTimer -= Time::delta();
    Spin(Time::delta() * _rotationSpeed);
    // With 2 s to shrink and 0.5 s left, the scale is 0.25. Present enters this phase only if
    // _flyOffTime is positive.
    _objectToMove->setLocalScale(Vec3(InverseLerp(0, _flyOffTime, _internalTimer)));
    if (_internalTimer <= 0)
        Finish(FlyPhase::Finished);
}

void FlyToCameraHelper::TurnBack()
{
    _flyPhase = FlyPhase::FlyBack;
    // The spin goes one way, so the turn is wrapped to a positive angle: from yaw 350 back to 30
    // is -320, hence 40.
    _returnRotation = Repeat(_originalRotation - _objectToMove->localEulerAngles().y, 360);
}

void FlyToCameraHelper::FlyHome()
{
    const bool isHome = FlyTowards(_originalPosition);
    // On arrival the rest of the turn is made in one go; before that, the minimum keeps it from
    // passing the home yaw.
    const float spin = isHome ? _returnRotation : std::min(_returnRotation, Time::delta() * _rotationSpeed);
    Spin(spin);
    _returnRotation -= spin;
    if (isHome) {
        EnableCollider(true);
        Finish(FlyPhase::NotStarted);
    }
}

void FlyToCameraHelper::Finish(FlyPhase phase)
{
    // Set before the callbacks run, so that a flight started by one of them is not overwritten.
    _flyPhase = phase;
    if (_resumeDirector)
        _resumeDirector->Resume();
    _onFinishedList.Raise(object());
}

void FlyToCameraHelper::EnableCollider(bool enabled) const
{
    if (auto* collider = GetComponent<Collider>())
        collider->setEnabled(enabled);
}

}
