/*
 * Measures in each frame whether the player's headset is looking at this object, and completes
 * after an unbroken look of a set time. OnFrame joins four tests: view, range, clear line and
 * facing. One failure clears the timer and uncompletes. Each test also stores what it measured.
 */
#include "game/interaction/sources/LookAtInteraction.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Time.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void LookAtInteraction::Describe(TypeBuilder<LookAtInteraction>& type)
{
    using T = LookAtInteraction;
    type.Field("_mode", &T::_mode)
        .Field("_maxViewAngle", &T::_maxViewAngle)
        .Field("_frustumCheckRenderer", &T::_frustumCheckRenderer)
        .Field("_maxDistance", &T::_maxDistance)
        .Field("_maxNormalAngle", &T::_maxNormalAngle)
        .Field("_triggerTime", &T::_triggerTime)
        .Field("_checkClearView", &T::_checkClearView)
        .Field("_ignoreDistanceForUncomplete", &T::_ignoreDistanceForUncomplete);
}

void LookAtInteraction::Check() const
{
    if (_mode == Mode::FrustumCheck && !_frustumCheckRenderer)
        throw ContentError("a frustum check needs a \"_frustumCheckRenderer\"");
}

void LookAtInteraction::OnFrame()
{
    const Transform* headset = PlayerRig::headset();
    // Without a headset the timer and the completion stay as they are.
    if (!headset)
        return;

    const Vec3 toObject = transform().position() - headset->position();
    // The tests stop at the first failure, so the line is cast only for an object in view and in
    // range, and later tests keep their older measurements.
    if (IsInView(*headset, toObject) && IsInRange(toObject) && HasClearView(headset->position()) &&
        IsFacing(toObject)) {
        _triggerTimer += Time::delta();
        // The time must be exceeded. A look broken off after 0.4 of 0.5 seconds starts again from
        // zero.
        if (_triggerTimer > _triggerTime && !_complete)
            Complete(object());
    } else {
        _triggerTimer = 0;
        if (_complete)
            Uncomplete(object());
    }
}

bool LookAtInteraction::IsInView(const Transform& headset, Vec3 toObject)
{
    if (_mode == Mode::DotAngle) {
        _currentViewAngle = Angle(toObject, headset.forward());
        return _maxViewAngle == 0 || _currentViewAngle <= _maxViewAngle;
    }
    const auto* camera = headset.object().GetComponentInChildren<Camera>();
    if (!camera || !_frustumCheckRenderer)
        return false;
    _cameraPlanes = camera->frustum();
    return _cameraPlanes.Intersects(_frustumCheckRenderer->bounds());
}

bool LookAtInteraction::HasClearView(Vec3 eye)
{
    if (!_checkClearView)
        return true;
    // The player's own body and hands are not in the way of their eyes, however far down they look.
    constexpr LayerMask kBlocking{0x0FFFFFFF};
    const std::optional<RayHit> hit =
        Physics::Linecast(eye, transform().position(), {kBlocking, Triggers::Ignore, PlayerRig::playArea()});
    // Hitting nothing is a clear view, and so is hitting a collider that belongs to the object.
    _currentClearView = !hit || hit->collider->transform().IsChildOf(transform());
    return _currentClearView;
}

bool LookAtInteraction::IsFacing(Vec3 toObject)
{
    // The vector runs from the eye to the object, so the front is negated: a player straight in
    // front gets an angle of 0, one directly behind 180.
    _currentNormalAngle = Angle(-transform().forward(), toObject);
    return _maxNormalAngle <= 0 || _currentNormalAngle <= _maxNormalAngle;
}

bool LookAtInteraction::IsInRange(Vec3 toObject)
{
    // Squares are compared to avoid a root: a limit of 6 allows up to 36.
    _currentDistanceSq = LengthSquared(toObject);
    return _maxDistance == 0 || (_complete && _ignoreDistanceForUncomplete) ||
           _currentDistanceSq <= _maxDistance * _maxDistance;
}

}
