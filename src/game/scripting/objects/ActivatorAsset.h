#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class ActivatorBehaviour;

/// Switches things in the scene when it is entered. Nothing is ever undone.
struct ActivatorAsset final : TimelineAssetBase<ActivatorBehaviour> {
    enum class Action {
        EnableGameObject,
        DisableGameObject,  ///< Not one that an inactive parent hides already.
        EnableComponent,
        DisableComponent,
        FreezeRigidBody,
        UnfreezeRigidBody,
        EnableControllable,
        DisableControllable,
        SetBoolProperty,
        EnableCollider,
        DisableCollider,
    };

    struct ActivatorEntry {
        static void Describe(TypeBuilder<ActivatorEntry>& type);

        SceneReference<Object> _object;
        Action _action = Action::EnableGameObject;
        std::string _componentName;  ///< The name of a type, for the component actions and SetBoolProperty.
        std::string _propertyName;   ///< The field that SetBoolProperty sets.
        bool _flagValue = false;
    };

    static void Describe(TypeBuilder<ActivatorAsset>& type);

    std::vector<ActivatorEntry> _action;  ///< Applied in order.
};

class ActivatorBehaviour final : public TimelineBehaviour<ActivatorAsset> {
public:
    static Component* GetComponentByName(const Object* object, std::string_view typeName);

    /// It leaves bodies, joints, cloth and particles alone, and the renderers of lines, particles and canvases.
    static void SetComponentEnable(Component& component, bool enable);

    /// Unlocks or locks an artificial rotator, and no other kind of control.
    static void EnableControllable(const Object* object, bool enable);

    /// Sets a described bool field. `context` tells the log who asked.
    static void SetProperty(const Object* object, std::string_view componentName, std::string_view propName, bool value,
                            std::string_view context);

private:
    void OnBehaviourEnter(const PlayableFrame&) override;

    void Apply(const ActivatorAsset::ActivatorEntry& entry, Object* object) const;
    void SwitchComponent(const Object* object, std::string_view typeName, bool enable) const;
    void SwitchCollider(const Object* object, bool enable) const;

    std::vector<Ref<Object>> _object;  ///< One for each entry, from the first enter on.
};

}
