/*
 * Applies a list of switches to scene objects each time the block is entered. The first enter
 * resolves the entries' objects into _object, which later enters use again. Each object then goes
 * to Apply together with the entry at the same index, and the entry's action picks the helper that
 * does the work. Component and property helpers find their target by type name at run time. An
 * entry whose target is missing is logged or passed over, and the entries after it still run.
 */
#include "game/scripting/objects/ActivatorAsset.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/scripting/ObjectEntry.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"

namespace qel {
namespace {

template <class... T>
bool IsOneOf(const Component& component)
{
    // The cast also matches types derived from those listed, and the fold stops at the first
    // match.
    return (dynamic_cast<const T*>(&component) || ...);
}

void Activate(Object* object, bool active)
{
    // The test uses the state in the hierarchy. An object under an inactive parent already counts
    // as inactive, so disabling it makes no call and leaves its own state as it was.
    if (object && object->isActiveInHierarchy() != active)
        object->SetActive(active);
}

void Freeze(const Object* object, bool frozen)
{
    // A kinematic body is not moved by forces or gravity, which is what holds it still. An object
    // without a RigidBody is passed over without a log entry.
    if (auto* body = object ? object->GetComponent<RigidBody>() : nullptr)
        body->setKinematic(frozen);
}

}

void ActivatorAsset::ActivatorEntry::Describe(TypeBuilder<ActivatorEntry>& type)
{
    type.Field("_object", &ActivatorEntry::_object)
        .Field("_action", &ActivatorEntry::_action)
        .Field("_componentName", &ActivatorEntry::_componentName)
        .Field("_propertyName", &ActivatorEntry::_propertyName)
        .Field("_flagValue", &ActivatorEntry::_flagValue);
}

void ActivatorAsset::Describe(TypeBuilder<ActivatorAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_action", &ActivatorAsset::_action);
}

Component* ActivatorBehaviour::GetComponentByName(const Object* object, std::string_view typeName)
{
    return object ? object->GetComponent(typeName) : nullptr;
}

void ActivatorBehaviour::SetComponentEnable(Component& component, bool enable)
{
    // A component of one of these types is skipped silently, so an entry that names one has no
    // effect and leaves nothing in the log.
    if (!IsOneOf<RigidBody, Joint, Cloth, ParticleSystem, ParticleRenderer, LineRenderer, CanvasRenderer>(component))
        component.setEnabled(enable);
}

void ActivatorBehaviour::EnableControllable(const Object* object, bool enable)
{
    // The flag is turned round on the way: enabling calls setLocked(false), and disabling calls
    // setLocked(true).
    if (auto* rotator = object ? object->GetComponent<DRELK_ArtificialRotator>() : nullptr)
        rotator->setLocked(!enable);
}

void ActivatorBehaviour::SetProperty(const Object* object, std::string_view componentName, std::string_view propName,
                                     bool value, std::string_view context)
{
    // This does not return. The lookup below gives null for a null object, so a second error is
    // logged and the function ends there, before object is used.
    if (!object)
        Log::Error("ActivatorBehaviour: GameObject to set property is null in object {}", context);

    Component* component = GetComponentByName(object, componentName);
    if (!component)
        return Log::Error("ActivatorBehaviour: No component named {} found when setting property {} on object {}",
                          componentName, propName, context);

    // The pointer leads straight to the component's own field, and it is null when the lookup
    // gives no bool under that name.
    bool* field = component->FindField(propName).As<bool>();
    if (!field)
        return Log::Error("Failed to find value {} on object {}!", propName, object->name());

    *field = value;
    // The write above goes past any setter, so the component has to be told afterwards that its
    // fields changed.
    component->FieldsChanged();
}

void ActivatorBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // An empty list stands for not resolved yet. Once filled it is kept, so a link changed after
    // that is not looked up again.
    if (_object.empty())
        _object = ResolveObjects(asset()._action, director());
    // Both lists are read with the same index, so they must keep the same order, and _action may
    // not become shorter than _object.
    for (size_t i = 0; i < _object.size(); ++i)
        Apply(asset()._action[i], _object[i].get());
}

void ActivatorBehaviour::Apply(const ActivatorAsset::ActivatorEntry& entry, Object* object) const
{
    using enum ActivatorAsset::Action;
    // Each case returns, so none falls through to the next. A new action needs a case here, since
    // there is no default to catch it.
    switch (entry._action) {
    case EnableGameObject: return Activate(object, true);
    case DisableGameObject: return Activate(object, false);
    case EnableComponent: return SwitchComponent(object, entry._componentName, true);
    case DisableComponent: return SwitchComponent(object, entry._componentName, false);
    case FreezeRigidBody: return Freeze(object, true);
    case UnfreezeRigidBody: return Freeze(object, false);
    case EnableControllable: return ActivatorBehaviour::EnableControllable(object, true);
    case DisableControllable: return ActivatorBehaviour::EnableControllable(object, false);
    case EnableCollider: return SwitchCollider(object, true);
    case DisableCollider: return SwitchCollider(object, false);
    case SetBoolProperty:
        return SetProperty(object, entry._componentName, entry._propertyName, entry._flagValue,
                           fmt::format("Director: {} block: {}", timelineName(), asset().timelineClipName()));
    }
}

void ActivatorBehaviour::SwitchComponent(const Object* object, std::string_view typeName, bool enable) const
{
    const std::string_view clip = asset().timelineClipName();
    // Only a component that was found is switched. The branches below tell an object that lacks
    // the component from a null object, and enabling from disabling.
    if (Component* component = GetComponentByName(object, typeName))
        SetComponentEnable(*component, enable);
    else if (object && enable)
        Log::Error("Enable Component: Failed to get component of type '{}' on timeline '{}'", typeName, clip);
    else if (object)
        Log::Error("Disable Component: Failed to get component of type '{}' on timeline '{}'", typeName, clip);
    else if (enable)
        Log::Error("Enable Component: Null object when getting component of type '{}' on timeline '{}'", typeName,
                   clip);
    else
        Log::Error("Disable Component: Null object when getting component of type '{}' on timeline '{}'", typeName,
                   clip);
}

void ActivatorBehaviour::SwitchCollider(const Object* object, bool enable) const
{
    // A null object is logged, while an object without a collider is passed over silently. Only
    // the one collider that GetComponent returns is switched, even if the object has more.
    if (!object && enable)
        Log::Error("Activator Behaviour EnableCollider: Null object in list in timeline '{}' asset '{}'",
                   timelineName(), blockName());
    else if (!object)
        Log::Error("Activator Behaviour DisableCollider: Null object in list in timeline '{}' asset '{}'",
                   timelineName(), blockName());
    else if (auto* collider = object->GetComponent<Collider>())
        collider->setEnabled(enable);
}

}
