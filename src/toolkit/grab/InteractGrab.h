#pragma once

#include "toolkit/grab/DRELK_InteractableObject.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

/// Lets a hand hold what its touch finds, for as long as a button is down.
class InteractGrab : public Component {
public:
    static void Describe(TypeBuilder<InteractGrab>& type);

    /// That of a hand's live hand object.
    static InteractGrab* Of(Hand hand);

    ControllerEvents::Signal grabButtonPressed;
    ControllerEvents::Signal grabButtonReleased;
    Event<DRELK_InteractableObject&> objectGrabbed;
    Event<DRELK_InteractableObject&> objectUngrabbed;

    /// Those on or above its object, unless it is given others.
    ControllerEvents* controllerEvents() const { return _events.get(); }
    void setControllerEvents(ControllerEvents* events);
    ButtonAlias grabButton() const { return _grabButton; }
    void setGrabButton(ButtonAlias button);

    std::optional<Hand> hand() const { return PlayerRig::HandOf(transform()); }
    DRELK_InteractableObject* grabbedObject() const { return _held.get(); }

    /// The touched object, if it may be grabbed.
    DRELK_InteractableObject* GetGrabbableObject() const;

    /// Both do nothing if the hand is full. The object is taken from another hand or a zone if need be.
    void AttemptGrab();
    void AttemptGrab(DRELK_InteractableObject& interactable);

    /// Throws the object, if its drop rule allows.
    void AttemptRelease();

    /// Lets it fall, whatever its drop rule.
    void ForceRelease() { Release(false); }

    /// An object that could not be dropped when the hand was switched off is picked up again when it comes back on.
    void ForgetUndroppable() { _undroppable = nullptr; }

    /// The tracked controller, which outlasts a change of hand objects.
    Transform& attachPoint() const;

    /// In the world, smoothed over the last few frames. Turning is in degrees per second.
    Vec3 velocity() const;
    Vec3 angularVelocity() const;
    virtual float ThrowMultiplier() const { return _throwMultiplier; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    virtual void DoGrabObject(const ControllerEvent& event);
    virtual void DoReleaseObject(const ControllerEvent& event);

    /// Sets the flag, and raises the event that goes with it.
    void NoteGrabButton(bool pressed, const ControllerEvent& event);

private:
    struct Motion {
        Vec3 velocity;
        Vec3 angularVelocity;
    };

    void Release(bool thrown);
    void Rebind() { _binding.Set(isActiveAndEnabled() ? _events.get() : nullptr, _grabButton); }
    Vec3 Smoothed(Vec3 Motion::*quantity) const;

    Ref<ControllerEvents> _events;
    ButtonAlias _grabButton = ButtonAlias::Grip;
    float _throwMultiplier = 1;

    ButtonBinding<InteractGrab> _binding{this, &InteractGrab::DoGrabObject, &InteractGrab::DoReleaseObject};
    Ref<DRELK_InteractableObject> _held;
    Ref<DRELK_InteractableObject> _undroppable;
    std::array<Motion, 4> _recent;
};

}
