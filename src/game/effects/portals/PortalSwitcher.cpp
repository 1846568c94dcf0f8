/*
 * Swaps two sets of objects as the player's body passes a doorway, and remembers the side in _in.
 * Body contacts reach Enter and Leave, whether they come as triggers or as collisions, and
 * OnTeleport covers jumps across the doorway. These change _in only when the side really changes,
 * then run the matching switch, which also deals with the camera's stencil initialiser, the body's
 * physics and the door closer. Separately, OnFrame keeps the window's own objects in step with the
 * camera's position.
 */
#include "game/effects/portals/PortalSwitcher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/components/CameraHelper.h"
#include "game/effects/portals/StencilBufferInitialise.h"
#include "game/interaction/controls/KorvelDoorCloser.h"
#include "game/player/VaskBodyPhysics.h"
#include "game/player/teleport/FlexibleTeleporter.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr std::string_view kSwitcherLayer = "PortalSwitcher";

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active)
{
    for (const Ref<Object>& object : objects)
        if (object)
            object->SetActive(active);
}

bool IsBody(const Collider& collider)
{
    return collider.object().tag() == PortalSwitcher::_tagBodyCollider;
}

/// The centre of a capsule, or else of the collider's object, in the world.
Vec3 WorldCentre(const Collider& collider)
{
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return capsule->transform().TransformPoint(capsule->centre());
    return collider.transform().position();
}

}

void PortalSwitcher::Describe(TypeBuilder<PortalSwitcher>& type)
{
    using T = PortalSwitcher;
    type.Field("_outsideEnable", &T::_outsideEnable)
        .Field("_insideEnable", &T::_insideEnable)
        .Field("_visibilityEnable", &T::_visibilityEnable)
        .Field("_visibilityDisable", &T::_visibilityDisable)
        .Field("_portalObject", &T::_portalObject)
        .Field("_usePhysicsLayerSwitch", &T::_usePhysicsLayerSwitch)
        .Field("_closer", &T::_closer);
}

void PortalSwitcher::Reset()
{
    SwitchToOutside();
    _in = false;
}

void PortalSwitcher::OnEnable()
{
    // Subscribed only while enabled, so a doorway that is switched off does not react to
    // teleports.
    FlexibleTeleporter::OnPlayerControlledTeleport->Add(this, &PortalSwitcher::OnTeleport);
}

void PortalSwitcher::OnDisable()
{
    FlexibleTeleporter::OnPlayerControlledTeleport->Remove(this, &PortalSwitcher::OnTeleport);
}

void PortalSwitcher::OnFirstFrame()
{
    object().setLayer(LayerNamed(kSwitcherLayer));
    _physics = FindComponent<VaskBodyPhysics>();
    SwitchToOutside();
    _in = false;
}

void PortalSwitcher::OnDestroy()
{
    // The initialiser sits on the camera's object, not on this one, and could outlast the doorway
    // if it were not taken off here.
    RemoveStencilInitialiser();
    if (_usePhysicsLayerSwitch)
        TellBody(false);
}

void PortalSwitcher::OnFrame()
{
    UpdateWindowVisibility();
}

void PortalSwitcher::OnCollisionEnter(const Collision& collision)
{
    Enter(collision.other);
}

void PortalSwitcher::OnCollisionStay(const Collision& collision)
{
    Enter(collision.other);
}

void PortalSwitcher::OnCollisionExit(const Collision& collision)
{
    Leave(collision.other);
}

void PortalSwitcher::Enter(const Collider& other)
{
    // Stay contacts keep coming while the body is in the doorway; _in lets only the first one
    // switch.
    if (!IsBody(other) || _in)
        return;
    _in = true;
    SwitchToInside();
}

void PortalSwitcher::Leave(const Collider& other)
{
    if (!IsBody(other))
        return;
    Vec3 away = Normalised(WorldCentre(other) - transform().position());
    away.y = 0;
    // Only a body that leaves behind the forward axis has gone out. With the doorway at the origin
    // facing +z, a centre at z = -0.3 gives a negative product and switches to the outside, while
    // z = 0.3 leaves the player inside. Just the sign counts, so the flattened vector need not
    // have unit length.
    if (Dot(away, transform().forward()) < 0 && _in) {
        _in = false;
        SwitchToOutside();
    }
}

void PortalSwitcher::OnTeleport(Vec3 target)
{
    Log::Info("Teleported!");
    const Transform* head = PlayerRig::headset();
    if (!head)
        return;

    // The layer's number is read as a mask of layers to leave out. It never holds the doorway's own layer.
    const int layer = LayerNamed(kSwitcherLayer);
    const Vec3 from = head->position();
    const float length = Distance(from, target);
    std::vector<RayHit> hits;
    Physics::RaycastAll({from, Normalised(target - from)}, length,
                        {.layers = ~LayerMask{uint32_t(std::max(layer, 0))}, .triggers = Triggers::Hit}, hits);
    const bool crosses = std::ranges::any_of(
        hits, [&](const RayHit& hit) { return hit.collider && &hit.collider->object() == &object(); });
    if (!crosses)
        return;

    // Positive when the target lies inside. With the doorway at z = 10 facing +z, a target at z =
    // 12 gives 2 and one at z = 7 gives -3; exactly 0 changes nothing.
    const float side = Dot(target - transform().position(), transform().forward());
    if (side < 0 && _in) {
        _in = false;
        SwitchToOutside();
    } else if (side > 0 && !_in) {
        _in = true;
        SwitchToInside();
    }
}

void PortalSwitcher::UpdateWindowVisibility()
{
    const Camera* camera = CameraHelper::GetMainCamera();
    if (!camera || !_portalObject)
        return;

    const Vec3 toWindow = Normalised(_portalObject->transform().position() - camera->transform().position());
    // This tests where the camera stands, not where it looks. With the window at z = 0 and its up
    // axis along +z, a camera at z = -2 gives 1 and counts as facing, and one at z = 2 gives -1.
    const bool facing = Dot(_portalObject->transform().up(), toWindow) > 0;
    const bool visible = facing && !_in;
    if (visible == _portalDotVisible)
        return;
    _portalDotVisible = visible;
    SetAllActive(_visibilityEnable, visible);
    SetAllActive(_visibilityDisable, !visible);
}

void PortalSwitcher::SwitchToOutside()
{
    SetAllActive(_outsideEnable, true);
    SetAllActive(_insideEnable, false);
    RemoveStencilInitialiser();
    if (_usePhysicsLayerSwitch)
        TellBody(false);
    if (_closer)
        _closer->UpdateInteriorState();
}

void PortalSwitcher::SwitchToInside()
{
    SetAllActive(_outsideEnable, false);
    SetAllActive(_insideEnable, true);
    // An initialiser that is already there is kept, so repeated switches do not stack several on
    // the camera.
    if (!_initComponent) {
        if (Camera* camera = CameraHelper::GetMainCamera())
            _initComponent = camera->object().AddComponent<StencilBufferInitialise>();
    }
    if (_usePhysicsLayerSwitch)
        TellBody(true);
    if (_closer)
        _closer->UpdateInteriorState();
}

void PortalSwitcher::RemoveStencilInitialiser()
{
    if (const Ref<StencilBufferInitialise> initialiser = std::exchange(_initComponent, nullptr)) {
        // Disabling it makes its OnDisable hide the overlay, without waiting for the destruction
        // to take effect.
        initialiser->setEnabled(false);
        initialiser->Destroy();
    }
}

void PortalSwitcher::TellBody(bool inside) const
{
    if (_physics)
        _physics->setInsideKorvel(inside);
}

}
