#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace qel {

class DRELK_InteractableObject;
class InteractableObjectFunction;
struct InteractableEvent;

/// For a component of a functionality template that wants to know whose function it is.
class IFunctionalitySpawned {
public:
    virtual void OnSpawned(InteractableObjectFunction& function) = 0;

protected:
    ~IFunctionalitySpawned() = default;
};

/// Keeps a copy of a template under the hand that holds its object: a tool's pointer, for one.
class InteractableObjectFunction final : public Component {
public:
    static void Describe(TypeBuilder<InteractableObjectFunction>& type);

    /// Switches the copy's pointer off, as if its button had been let go.
    void StopFunction();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Grabbed(const InteractableEvent& event);
    void Ungrabbed();
    void DestroySpawn();

    TemplatePtr _functionalityControllerPrefab;
    bool _disableCollidersOnGrab = false;  ///< The solid ones, for good.

    Ref<Transform> _functionalitySpawn;
    Ref<DRELK_InteractableObject> _interactable;
};

}
