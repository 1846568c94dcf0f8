#pragma once

#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

/// Lets a hand use what it holds or touches.
class DRELK_InteractUse final : public Component {
public:
    static void Describe(TypeBuilder<DRELK_InteractUse>& type);

    ControllerEvents::Signal useButtonPressed;
    ControllerEvents::Signal useButtonReleased;

    /// Those on or above its object, unless it is given others.
    void setControllerEvents(ControllerEvents* events);
    void setUseButton(ButtonAlias button);

    /// A second button that does the same. The use lasts until both are up.
    void AddAlternateUseButton(ButtonAlias button);

    DRELK_InteractableObject* usedObject() const { return _used && _used->user() == &object() ? _used.get() : nullptr; }
    void AttemptUse();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Pressed(const ControllerEvent& event);
    void Released(const ControllerEvent& event);
    void Rebind();
    DRELK_InteractableObject* usableObject() const;

    Ref<ControllerEvents> _events;
    ButtonAlias _useButton = ButtonAlias::Trigger;
    ButtonAlias _alternateUseButton = ButtonAlias::Undefined;

    ButtonBinding<DRELK_InteractUse> _binding{this, &DRELK_InteractUse::Pressed, &DRELK_InteractUse::Released};
    ButtonBinding<DRELK_InteractUse> _alternateBinding = _binding;
    Ref<DRELK_InteractableObject> _used;
    int _useFlag = 0;  ///< How many use buttons are down.
};

}
