#pragma once

#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

/// The base of a component that answers to an interactable object while it is enabled.
class InteractableListener : public Component {
public:
    static void Describe(TypeBuilder<InteractableListener>& type)
    {
        type.Field("objectToAffect", &InteractableListener::objectToAffect);
    }

    Ref<DRELK_InteractableObject> objectToAffect;  ///< The one on or above its object, unless it is given another.

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// False if there is nothing to listen to. Then it is tried once more, at the end of the frame.
    virtual bool SetupListeners() = 0;

    /// By default it drops every handler that this has on the object's interactions.
    virtual void TearDownListeners();

private:
    bool TrySetup();
    Routine Retry();
};

inline constexpr std::array kInteractionTypes = {InteractionType::NearTouch, InteractionType::Touch,
                                                 InteractionType::Grab, InteractionType::Use};

}
