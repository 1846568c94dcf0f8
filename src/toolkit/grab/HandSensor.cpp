/*
 * Turns a physics sphere query around the palm into touch and untouch events. Feel collects the
 * interactables in reach, and the near sensor compares them with its touched list in each frame,
 * ending stale touches before it starts new ones. A touch is entered both here and on the
 * interactable, and both entries change before handlers run.
 */
#include "toolkit/grab/HandSensor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace qel {

void HandSensor::Describe(TypeBuilder<HandSensor>& type)
{
    type.Field("radius", &HandSensor::_radius);
}

void HandSensor::Feel(Interactables& found)
{
    const Vec3 palm = transform().position();
    const auto interactableOf = [](const Collider* collider) {
        return collider->GetComponentInParent<DRELK_InteractableObject>();
    };

    Physics::OverlapSphere(palm, _radius, {.layers = LayerMask::All()}, _colliders);
    std::erase_if(_colliders, [&](Collider* collider) {
        const DRELK_InteractableObject* interactable = interactableOf(collider);
        return !interactable || !interactable->isActiveAndEnabled() || Ignores(*collider);
    });
    std::ranges::sort(_colliders, {}, [&](const Collider* collider) {
        return std::pair(Distance(collider->ClosestPoint(palm), palm), collider->handle().generation);
    });

    // With colliders sorted as A1, B1, A2 the result is A, B: an object ranks by its nearest
    // collider and is listed once.
    found.clear();
    for (const Collider* collider : _colliders)
        if (!Lists(found, interactableOf(collider)))
            found.emplace_back(interactableOf(collider));
}

void HandSensor::StartTouching(DRELK_InteractableObject& interactable)
{
    if (Lists(_touched, interactable) || !interactable.isActiveAndEnabled() || !isActiveAndEnabled())
        return;
    _touched.emplace_back(interactable);
    interactable._touchers.push_back({this, _type});
    touchStarted.Raise(interactable);
    interactable.began(_type).Raise({interactable, object()});
}

void HandSensor::StopTouching(DRELK_InteractableObject& interactable)
{
    if (std::erase(_touched, &interactable) == 0)
        return;
    std::erase_if(interactable._touchers, [&](const auto& toucher) { return toucher.sensor == this; });
    untouchStarted.Raise(interactable);
    interactable.ended(_type).Raise({interactable, object()});
}

void HandSensor::OnDisable()
{
    // Handlers may end other touches meanwhile, so the last entry is looked up afresh each time.
    while (!_touched.empty())
        StopTouching(*_touched.back());
}

void InteractNearTouch::OnFrame()
{
    Feel(_near);
    // Going backwards with a second bounds check copes with handlers that shorten the list during
    // StopTouching.
    for (size_t i = touched().size(); i-- > 0;)
        if (i < touched().size() && !Lists(_near, touched()[i]))
            StopTouching(*touched()[i]);
    for (const Ref<DRELK_InteractableObject>& interactable : _near)
        StartTouching(*interactable);
}

}
