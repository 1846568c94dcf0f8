#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace qel {

/// A spawned object that lives for a set time. The manager removes it then, or it removes itself.
class LifetimeObject final : public Component {
public:
    static void Describe(TypeBuilder<LifetimeObject>& type);

    /// Whether its time has passed.
    bool ShouldDestroy() const { return _lifetimeTimer > _lifetimeDuration; }

    void OnFirstFrame() override { _lifetimeTimer = 0; }
    void OnFrame() override;

private:
    bool _selfDestruct = false;
    float _lifetimeDuration = 0;
    float _lifetimeTimer = 0;
};

/// The one parent of a scene's shots and effects, which sweeps out those whose time has passed.
class LifetimeObjectManager final : public Component {
public:
    static void Describe(TypeBuilder<LifetimeObjectManager>& type);

    /// The scene's, if it has one.
    static LifetimeObjectManager* Find();

    /// Makes a copy of the template under the manager's object and, with `track`, registers it. Without a manager
    /// the copy goes to the top of the active scene.
    static Object& Spawn(LifetimeObjectManager* manager, const TemplatePtr& original, Vec3 position, Quat rotation,
                         bool track);

    /// An object without a LifetimeObject is ignored.
    void AddLifetimeObject(Object& object);

    int lifetimeObjectCount() const { return int(_lifetimeObjects.size()); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Sweep();

    float _updateInterval = 0;
    float _updateTimer = 0;
    std::vector<Ref<LifetimeObject>> _lifetimeObjects;
};

}
