/*
 * Ends spawned objects whose time is up. Each LifetimeObject counts its own age; it destroys
 * itself if told to, or else a manager that has it registered finds it in Sweep, switches it off
 * and destroys it after a delay. Spawn also works without a manager, but then nothing is
 * registered.
 */
#include "game/enemies/weapons/LifetimeObjectManager.h"

#include "engine/scene/Scenes.h"

namespace qel {

namespace {

/// How long a swept object stays, switched off, before it is destroyed.
constexpr float kSweptObjectSeconds = 2;

// The reference is tested after the wait, because the object may have been destroyed meanwhile.
Routine DestroyAfter(Ref<Object> object, float seconds)
{
    co_await Seconds(seconds);
    if (object)
        object->Destroy();
}

}

void LifetimeObject::Describe(TypeBuilder<LifetimeObject>& type)
{
    using T = LifetimeObject;
    type.Field("_selfDestruct", &T::_selfDestruct)
        .Field("_lifetimeDuration", &T::_lifetimeDuration)
        .Field("_lifetimeTimer", &T::_lifetimeTimer);
}

void LifetimeObject::OnFrame()
{
    // The age counts without _selfDestruct too, since the manager's sweep reads it through
    // ShouldDestroy.
    _lifetimeTimer += Time::delta();
    if (_selfDestruct && _lifetimeTimer > _lifetimeDuration)
        object().Destroy();
}

void LifetimeObjectManager::Describe(TypeBuilder<LifetimeObjectManager>& type)
{
    type.Field("_updateInterval", &LifetimeObjectManager::_updateInterval)
        .Field("_updateTimer", &LifetimeObjectManager::_updateTimer);
}

LifetimeObjectManager* LifetimeObjectManager::Find()
{
    return FindComponent<LifetimeObjectManager>();
}

Object& LifetimeObjectManager::Spawn(LifetimeObjectManager* manager, const TemplatePtr& original, Vec3 position,
                                     Quat rotation, bool track)
{
    Object& copy = Instantiate(original, {position, rotation, manager ? &manager->transform() : nullptr});
    if (manager && track)
        manager->AddLifetimeObject(copy);
    return copy;
}

void LifetimeObjectManager::OnCreate()
{
    _lifetimeObjects.clear();
}

void LifetimeObjectManager::AddLifetimeObject(Object& object)
{
    if (auto* lifetime = object.GetComponent<LifetimeObject>())
        _lifetimeObjects.emplace_back(lifetime);
}

void LifetimeObjectManager::OnFrame()
{
    _updateTimer += Time::delta();
    if (_updateTimer >= _updateInterval)
        Sweep();
}

void LifetimeObjectManager::Sweep()
{
    // An object that has gone by itself leaves an empty entry, which goes too.
    std::erase_if(_lifetimeObjects, [this](const Ref<LifetimeObject>& entry) {
        if (!entry)
            return true;
        if (!entry->ShouldDestroy())
            return false;
        // Switching it off takes it out of play at once. Its entry leaves the list in the same
        // pass, so the delayed destruction is started once for each entry.
        entry->object().SetActive(false);
        StartRoutine(DestroyAfter(Ref<Object>(entry->object()), kSweptObjectSeconds));
        return true;
    });
}

}
