/*
 * Brings hidden parts of a scene back when the player's head enters certain areas. The view
 * controller follows the headset and listens to its collisions; a collider whose object has a
 * CullingCameraArea names the zones to show. Each of those zones then walks its roots and gives
 * the objects their saved layers back.
 */
#include "game/effects/visibility/CullingZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "toolkit/locomotion/HeadsetCollision.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void CullingZone::Root::Describe(TypeBuilder<Root>& type)
{
    type.Field("_root", &Root::_root)
        .Field("_includeChildren", &Root::_includeChildren)
        .Field("_excludeRoot", &Root::_excludeRoot);
}

void CullingZone::Describe(TypeBuilder<CullingZone>& type)
{
    type.Field("_cullingRoot", &CullingZone::_cullingRoot).Field("_testToggle", &CullingZone::_testToggle);
}

void CullingZone::OnCreate()
{
    _hiddenLayerId = LayerNamed("Cameras");
}

void CullingZone::Show()
{
    // A zone that is already showing is not walked again, however many areas report it.
    if (_showing)
        return;
    for (const Root& root : _cullingRoot)
        if (root._root)
            Restore(*root._root, root);
    _showing = true;
}

void CullingZone::Restore(Object& object, const Root& root)
{
    // An excluded object ends the walk for its whole branch, so its children keep their layers
    // too.
    if (std::ranges::count(root._excludeRoot, Ref(object)))
        return;
    // An object without a saved layer stays as it is, but its children are still visited.
    if (const auto saved = _originalLayer.find(Ref(object)); saved != _originalLayer.end())
        object.setLayer(saved->second);
    if (!root._includeChildren)
        return;
    for (Object& child : object.children())
        Restore(child, root);
}

void CullingZone::OnFrame()
{
    // The exchange clears the toggle even if the zone is already showing, so one tick asks for one
    // Show.
    if (std::exchange(_testToggle, false) && !_showing)
        Show();
}

void CullingCameraArea::OnCreate()
{
    object().setTag("IgnoreHeadsetFade");
    // As triggers, the area's colliders report the head without blocking anything.
    for (Collider* collider : object().GetComponents<Collider>())
        collider->setTrigger(true);
}

void CullingViewController::Describe(TypeBuilder<CullingViewController>& type)
{
    type.Field("_headsetCollision", &CullingViewController::_headsetCollision);
}

void CullingViewController::OnFirstFrame()
{
    // Collected once, with inactive zones included. A zone created later is not in the list, and
    // OnHeadsetCollision passes over it.
    for (CullingZone* zone : FindComponents<CullingZone>(Inactive::Include))
        _allZones.emplace_back(*zone);
    if (_headsetCollision) {
        _headsetCollision->collisionDetected.Add(this, &CullingViewController::OnHeadsetCollision);
        _headsetCollision->collisionEnded.Add(this, &CullingViewController::OnHeadsetCollisionEnded);
    }
}

void CullingViewController::OnDestroy()
{
    if (_headsetCollision)
        _headsetCollision->collisionDetected.RemoveAll(this);
    if (_headsetCollision)
        _headsetCollision->collisionEnded.RemoveAll(this);
}

void CullingViewController::OnFrame()
{
    if (const Transform* head = PlayerRig::headset())
        transform().setPosition(head->position());
}

void CullingViewController::OnHeadsetCollision(Ref<Collider> collider)
{
    // The headset also meets ordinary colliders; those without an area component are ignored.
    const CullingCameraArea* area = collider ? collider->object().GetComponent<CullingCameraArea>() : nullptr;
    if (!area)
        return;
    for (const Ref<CullingZone>& zone : area->visibleZone())
        if (zone && std::ranges::count(_allZones, zone))
            zone->Show();
}

}
