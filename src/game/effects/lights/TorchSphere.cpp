/*
 * Centres a sphere on the head and scales it towards the distance at which its parent's beam
 * lands. OnEnable turns the sun's light off and starts Ease, which sets the rate that OnLateFrame
 * uses for scaling; OnDisable turns the light on again.
 */
#include "game/effects/lights/TorchSphere.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void TorchSphere::Describe(TypeBuilder<TorchSphere>& type)
{
    using T = TorchSphere;
    type.Field("raycastLayers", &T::raycastLayers)
        .Field("lightToDisable", &T::lightToDisable)
        .Field("minDistance", &T::minDistance)
        .Field("farDistance", &T::farDistance)
        .Field("easeTime", &T::easeTime);
}

void TorchSphere::OnCreate()
{
    // A sun that exists by now replaces the light given in the data; otherwise that one stays.
    if (const Sun* sun = Sun::Instance())
        lightToDisable = sun->GetComponent<Light>();
}

void TorchSphere::OnEnable()
{
    // An Ease left over from an earlier enabling would drop the rate to 1 before the new one's
    // second was up.
    StopAllRoutines();
    StartRoutine(Ease());
    if (lightToDisable)
        lightToDisable->setEnabled(false);
}

void TorchSphere::OnDisable()
{
    if (lightToDisable)
        lightToDisable->setEnabled(true);
}

Routine TorchSphere::Ease()
{
    // It snaps to size at first, and eases once it has found its place.
    easeTime = 100;
    float waited = 0;
    while (waited < 1) {
        easeTime += Time::delta();
        co_await NextFrame();
        waited += Time::delta();
    }
    easeTime = 1;
}

void TorchSphere::OnLateFrame()
{
    const Transform* head = PlayerRig::headset();
    const Camera* camera = head ? head->object().GetComponent<Camera>() : nullptr;
    if (!head)
        return;
    transform().setPosition(head->position());
    // This is written in every frame, so the field's own value counts only where the headset has
    // no camera. A far clip of 1000 gives 999.9.
    if (camera)
        farDistance = camera->farClip - 0.1f;

    float distance = farDistance;
    if (const Transform* torch = transform().parent()) {
        // A trigger in the way counts as nothing hit, so the light reaches as far as it can.
        const QueryFilter filter{.layers = raycastLayers};
        const std::optional<RayHit> hit = Physics::Raycast({torch->position(), -torch->right()}, kInfinity, filter);
        if (hit && hit->collider && !hit->collider->isTrigger()) {
            distance = Distance(head->position(), hit->point);
            transform().LookAt(hit->point, kRight);
            // The turn has to follow LookAt, which sets the whole rotation and would wipe it out.
            transform().Rotate(AngleAxis(90, kUp));
        }
    }

    const Vec3 target(std::max(distance, minDistance));
    const Vec3 scale = transform().localScale();
    // The cap at 1 stops the scale from overshooting. For a frame of 0.02 seconds, a rate of 100
    // gives 2, capped to 1, so it lands on the target at once; a rate of 1 closes 2% of the gap.
    transform().setLocalScale(scale + (target - scale) * std::min(Time::delta() * easeTime, 1.f));
}

}
