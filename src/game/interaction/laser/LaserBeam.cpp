/*
 * Traces a laser through the scene and draws it as a line with an object at each hit. OnFrame
 * starts the path at the beam's own position and casts the first segment. A listener that is hit
 * may call AddRay again from inside OnLaserHit, so the path grows by recursion and is complete
 * when the first call returns. Only then does Render copy it.
 */
#include "game/interaction/laser/LaserBeam.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/SoundChannel.h"
#include "game/interaction/laser/ILaserHit.h"

namespace qel {

namespace {

/// A segment starts this far along, so that rounding cannot make it hit the surface that it leaves.
constexpr float kClearance = 0.001f;

}

void LaserBeam::Describe(TypeBuilder<LaserBeam>& type)
{
    using T = LaserBeam;
    type.Field("_laserLineRenderer", &T::_laserLineRenderer)
        .Field("_joinPrefab", &T::_joinPrefab)
        .Field("_emitLoopSoundName", &T::_emitLoopSoundName)
        .Field("_enableSoundName", &T::_enableSoundName)
        .Field("_disableSoundName", &T::_disableSoundName)
        .Field("_initialColor", &T::_initialColor)
        .Field("_maxBounces", &T::_maxBounces);
}

void LaserBeam::OnEnable()
{
    _emitLoopChannel = _emitLoopSoundName.Play(transform());
    _enableSoundName.Play(transform());
}

void LaserBeam::OnDisable()
{
    SoundEffect::StopLoop(_emitLoopChannel);
    _disableSoundName.Play(transform());
}

void LaserBeam::CreateJoins()
{
    // Fills the pool up to the segment limit in force at the first frame, so a limit set right
    // after the beam is created still counts.
    while (_joinPrefab && std::ssize(_joinInstance) < _maxBounces) {
        Object& join = Instantiate(_joinPrefab, {.parent = &transform()});
        join.SetActive(false);
        _joinInstance.emplace_back(join);
    }
}

void LaserBeam::OnFrame()
{
    _point.assign(1, transform().position());
    _bounces = 0;
    AddRay(transform().position(), transform().forward());
    Render();
}

void LaserBeam::AddRay(Vec3 origin, Vec3 direction)
{
    // Ends the recursion when mirrors face each other.
    if (_bounces >= _maxBounces)
        return;
    const auto hit =
        Physics::Raycast({origin + direction * kClearance, direction}, kInfinity, {.triggers = Triggers::Ignore});
    if (!hit)
        return;

    // The point and the count must be up to date before the listener is told, because it may add
    // the next segment at once. With a limit of 10, the first hit reports 9 left.
    _point.push_back(hit->point);
    ++_bounces;
    if (auto* listener = hit->collider->GetComponent<ILaserHit>())
        listener->OnLaserHit(*this, hit->point, direction, hit->normal, _initialColor, _maxBounces - _bounces);
}

void LaserBeam::Render()
{
    if (_laserLineRenderer) {
        _laserLineRenderer->points = _point;
        _laserLineRenderer->startColour = _laserLineRenderer->endColour = _initialColor;
    }
    for (size_t i = 0; i < _joinInstance.size(); ++i) {
        // Point 0 is the beam's start, so join i belongs to point i + 1. Three points use joins 0
        // and 1, and the rest are hidden.
        const bool isUsed = i + 1 < _point.size();
        if (isUsed)
            _joinInstance[i]->transform().setPosition(_point[i + 1]);
        _joinInstance[i]->SetActive(isUsed);
    }
}

}
