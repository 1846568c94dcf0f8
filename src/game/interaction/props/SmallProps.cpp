/*
 * Three small components that share no state with one another. The first changes the parent of
 * things that enter or leave its trigger, the second copies one renderer's enabled flag to
 * another, and the third swaps a light's range on entering a trigger and puts the old one back on
 * leaving.
 */
#include "game/interaction/props/SmallProps.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/lighting/Light.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

namespace {

constexpr std::string_view kCoin = "Coin(Clone)";
constexpr std::string_view kSoapBox = "Soap Box(Clone)";

// A kinematic body follows its new parent instead of being moved by physics, which is why the two
// change together. A thing with no body changes only its parent.
void Reparent(const Collider& collider, Transform& parent, bool kinematic)
{
    // A hand puts back what it found when it lets go, so a held coin is given its new place for then.
    if (auto* held = collider.GetComponent<DRELK_InteractableObject>(); held && held->isGrabbed()) {
        held->previousState.parent = &parent;
        held->previousState.kinematic = kinematic;
        return;
    }
    collider.transform().SetParent(&parent);
    if (auto* body = collider.GetComponent<RigidBody>())
        body->setKinematic(kinematic);
}

}

void ParentChildren::OnTriggerEnter(Collider& collider)
{
    if (collider.name() == kCoin || collider.object().tag() == kSoapBox)
        Reparent(collider, transform(), true);
}

void ParentChildren::OnTriggerExit(Collider& collider)
{
    if (const std::string& tag = collider.object().tag(); tag == kCoin || tag == kSoapBox)
        Reparent(collider, transform().root(), false);
}

void setLinkedMeshRendererActive::Describe(TypeBuilder<setLinkedMeshRendererActive>& type)
{
    type.Field("meshRendToSet", &setLinkedMeshRendererActive::meshRendToSet);
}

void setLinkedMeshRendererActive::OnFrame()
{
    const auto* own = GetComponent<MeshRenderer>();
    // The link runs one way: if anything else switches meshRendToSet, the next frame sets it back
    // to match.
    if (own && meshRendToSet && own->isEnabled() != meshRendToSet->isEnabled())
        meshRendToSet->setEnabled(own->isEnabled());
}

void TorchBeamColliderControl::Describe(TypeBuilder<TorchBeamColliderControl>& type)
{
    type.Field("_colliderName", &TorchBeamColliderControl::_colliderName)
        .Field("_beamSize", &TorchBeamColliderControl::_beamSize);
}

void TorchBeamColliderControl::OnFirstFrame()
{
    _light = GetComponentInChildren<Light>();
}

void TorchBeamColliderControl::OnTriggerEnter(Collider& collider)
{
    if (!_light)
        _light = GetComponentInChildren<Light>();
    // Each of the torch's colliders enters by itself. Only the first finds the full range.
    if (_light && collider.name() == _colliderName && !_savedBeamSize)
        _savedBeamSize = std::exchange(_light->range, _beamSize);
}

void TorchBeamColliderControl::OnTriggerExit(Collider& collider)
{
    // Taking the saved range and emptying the record are one step, so a second exit finds nothing
    // to do. A range of 20 that became 5 on entering is 20 again here.
    if (_light && collider.name() == _colliderName && _savedBeamSize)
        _light->range = *std::exchange(_savedBeamSize, std::nullopt);
}

}
