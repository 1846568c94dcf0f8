#pragma once

#include "engine/physics/Physics.h"
#include "toolkit/pointers/DestinationMarker.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

class DRELK_BasePointerRenderer;
class DRELK_InteractableObject;

/// A beam from a hand that proposes what it hits as a destination, and can use it.
/// One button shows it, and letting go of another, or of the same one, selects.
class DRELK_Pointer : public DestinationMarker {
public:
    static void Describe(TypeBuilder<DRELK_Pointer>& type);

    ControllerEvents::Signal activationButtonPressed;
    ControllerEvents::Signal activationButtonReleased;

    /// The one beside it unless it was given another.
    DRELK_BasePointerRenderer* pointerRenderer() const { return _renderer.get(); }
    ControllerEvents* controllerEvents() const { return _events.get(); }

    bool isPointerActive() const { return _active; }
    void Toggle(bool active);

    /// Sets the destination that the beam is on, or was on as it went out. Not while the player is sliding.
    void ExecuteSelectionButtonAction();

    virtual void DoActivationButtonPressed(const ControllerEvent& event);
    virtual void DoActivationButtonReleased(const ControllerEvent& event);

    /// Whether a selection there would come to anything.
    bool Accepts(const RayHit& hit) const;

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    /// Binds the buttons. It runs whenever the pointer is enabled.
    virtual void SetupController();

    /// In every frame that the beam is on something, and once as it leaves.
    virtual void PointerEnter(const RayHit& hit);
    virtual void PointerExit(const RayHit& hit);

    /// Entered if it is another collider than in the last frame, else hovered.
    void RaiseEnterOrHover(const RayHit& hit);
    void RaiseExit(const RayHit& hit) { Announce(&DestinationMarker::markerExited, hit); }

    void StartHoverTimer(const RayHit& hit);
    void ResetHoverTimer() { _hoverSeconds = 0; }

    void StartUseAction(const Transform& target);
    void StopUseAction();
    bool isUsingObject() const;

private:
    void Select(const ControllerEvent&) { ExecuteSelectionButtonAction(); }
    void Ignore(const ControllerEvent&) {}
    void Announce(Signal DestinationMarker::*signal, const RayHit& hit);
    DestinationEvent Proposal(const RayHit& hit) const;
    void MoveTo(const std::optional<RayHit>& hit);

    Ref<DRELK_BasePointerRenderer> _renderer;
    Ref<ControllerEvents> _events;
    ButtonAlias _activationButton = ButtonAlias::StickPress;
    ButtonAlias _selectionButton = ButtonAlias::StickPress;
    bool _activateOnEnable = false;
    float _selectAfterHover = 0;  ///< Seconds on one collider that select by themselves. Zero never does.

    ButtonBinding<DRELK_Pointer> _selection{this, &DRELK_Pointer::Ignore, &DRELK_Pointer::Select};
    ButtonBinding<DRELK_Pointer> _activation{this, &DRELK_Pointer::DoActivationButtonPressed,
                                             &DRELK_Pointer::DoActivationButtonReleased};
    Ref<DRELK_InteractableObject> _used;
    RayHit _lastHit;
    Ref<Collider> _aimedAt;     ///< Of `_lastHit`, while the beam is on it.
    Ref<Collider> _selectable;  ///< Likewise, but for the rest of the frame in which the beam goes out.
    float _hoverSeconds = 0;
    bool _active = false;
    bool _wasActivated = false;
};

}
