/*
 * Places a reticle in front of the player at the depth of what it points at. Both kinds first call
 * Aim in the late frame, which turns the reticle after the head and returns a depth, and do
 * nothing if there is none. One then moves itself to that depth, while the other stays at the head
 * and eases a separate root towards it.
 */
#include "game/player/followers/Crosshair.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/components/CameraHelper.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr float kDepthWithoutScan = 4;

}

void Reticle::Describe(TypeBuilder<Reticle>& type)
{
    type.Field("_distance", &Reticle::_distance)
        .Field("_minDisplayDistance", &Reticle::_minDisplayDistance)
        .Field("_maxScanDistance", &Reticle::_maxScanDistance)
        .Field("_crosshairSize", &Reticle::_crosshairSize)
        .Field("_rotateLag", &Reticle::_rotateLag)
        .Field("_lagEnable", &Reticle::_lagEnable)
        .Field("_useRaycastScan", &Reticle::_useRaycastScan)
        .Field("_useScanMask", &Reticle::_useScanMask)
        .Field("_scanMask", &Reticle::_scanMask);
}

std::optional<float> Reticle::Aim()
{
    const Transform* head = PlayerRig::headset();
    if (!head || !CameraHelper::GetMainCamera())
        return std::nullopt;

    // At 90 frames a second a lag of 2 closes about 0.022 of the remaining angle in each frame.
    _prevRotation = _lagEnable ? Slerp(_prevRotation, head->rotation(), _rotateLag * Time::delta()) : head->rotation();
    transform().setRotation(_prevRotation);
    if (!_useRaycastScan)
        return kDepthWithoutScan;

    const QueryFilter filter{_useScanMask ? _scanMask : QueryFilter().layers, Triggers::Ignore};
    // The ray starts at the head but follows the reticle's lagging direction, so the depth belongs
    // to the spot that the reticle covers.
    const std::optional<RayHit> hit =
        Physics::Raycast({head->position(), transform().forward()}, _maxScanDistance, filter);
    // With the default values a hit at 0.3 gives 0.6, a hit at 3 gives 3, and a miss gives 7.
    return std::max(hit ? hit->distance : _distance, _minDisplayDistance);
}

void Crosshair::OnLateFrame()
{
    const std::optional<float> depth = Aim();
    if (!depth)
        return;

    // Aim has returned a depth, so the headset and the main camera are both there.
    const Transform& head = *PlayerRig::headset();
    const Vec3 position = head.position() + transform().forward() * *depth;
    transform().setPosition(position);

    const Camera& camera = *CameraHelper::GetMainCamera();
    const Vec3 aside = head.right() * _crosshairSize;
    // The width that the reticle's size covers on screen at this depth. Dividing by it undoes
    // perspective: a size of 0.01 that spans 0.005 gives a scale of 2, and at half that span a
    // scale of 4. A span near 0 would make the scale explode, so it is skipped.
    const float span = Distance(camera.WorldToViewport(position - aside), camera.WorldToViewport(position + aside));
    if (span > 0.0001f && _useRaycastScan)
        transform().setLocalScale(Vec3(_crosshairSize / span));
}

void SmoothedCrosshair::Describe(TypeBuilder<SmoothedCrosshair>& type)
{
    type.Base<Reticle>()
        .Field("_uiRoot", &SmoothedCrosshair::_uiRoot)
        .Field("m_smoothing", &SmoothedCrosshair::m_smoothing);
}

void SmoothedCrosshair::OnLateFrame()
{
    const std::optional<float> depth = Aim();
    if (!depth)
        return;

    transform().setPosition(PlayerRig::headset()->position());
    if (_uiRoot) {
        const float share = Time::delta() * m_smoothing;
        _uiRoot->setLocalPosition(Lerp(_uiRoot->localPosition(), kForward * *depth, share));
        // The scale grows in proportion to the depth, which keeps the apparent size steady once
        // the easing has settled.
        _uiRoot->setLocalScale(Lerp(_uiRoot->localScale(), Vec3(*depth * _crosshairSize * 0.03f), share));
    }
}

}
