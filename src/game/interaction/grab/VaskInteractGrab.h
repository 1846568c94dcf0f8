#pragma once

#include "toolkit/grab/InteractGrab.h"

namespace qel {

class PreGrabHandler;

/// The game's grab. It has a second button, holds a toolbelt item from one press to the next, and drags an object
/// loose first where the object asks for that.
class VaskInteractGrab final : public InteractGrab {
public:
    static void Describe(TypeBuilder<VaskInteractGrab>& type);

    /// A second button that does the same. The hold lasts until both are up.
    void AddAlternateGrabButton(ButtonAlias button);
    void RemoveAlternateGrabButton();

    float dualShock4ThrowMultiplier() const { return _dualShock4ThrowMultiplier; }
    float ThrowMultiplier() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void DoGrabObject(const ControllerEvent& event) override;
    void DoReleaseObject(const ControllerEvent& event) override;

    void Grab(Hand side);
    Routine PreGrab(Ref<DRELK_InteractableObject> target, Ref<PreGrabHandler> handler, Hand side);
    bool holdsToolbeltItem() const;
    void UpdateTouchRule() const;

    float _dualShock4ThrowMultiplier = 2;  ///< A gamepad cannot be swung as a hand can.
    ButtonAlias _alternateGrabButton = ButtonAlias::Undefined;

    ButtonBinding<VaskInteractGrab> _alternate{this, &VaskInteractGrab::DoGrabObject,
                                               &VaskInteractGrab::DoReleaseObject};
    int _grabFlag = 0;  ///< How many grab buttons are down.
    bool _grabReleased = false;
    bool _isDragging = false;
    RoutineHandle _preGrab;
};

}
