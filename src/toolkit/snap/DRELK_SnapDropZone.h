#pragma once

#include "engine/data/Template.h"
#include "engine/system/PerRun.h"
#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

class DRELK_PolicyList;

struct SnapDropEvent {
    DRELK_SnapDropZone& sender;
    DRELK_InteractableObject& snappedObject;
};

/// A trigger that takes an object which is let go inside it, moves it into place and keeps it as a child.
/// While a fitting object is held there, it shows a ghost of what belongs.
class DRELK_SnapDropZone : public Component {
public:
    using Signal = Event<const SnapDropEvent&>;

    static void Describe(TypeBuilder<DRELK_SnapDropZone>& type);
    static bool isInstantiatingHighlight() { return *_highlightInstantiate; }

    bool acceptObjects = true;

    Signal ObjectSnappingToDropZone;
    Signal ObjectSnappedToDropZone;
    Signal ObjectUnsnappedFromDropZone;

    /// Null until an object is in place.
    DRELK_InteractableObject* snappedObject() const { return _isSnapped ? _occupant.get() : nullptr; }

    /// What is in it or on its way.
    DRELK_InteractableObject* occupant() const { return _occupant.get(); }

    /// Nothing is in it or on its way.
    bool isFree() const { return !_occupant; }

    /// A fitting object is held in it, and there is room.
    bool willSnap() const { return isFree() && ValidSnappableObjectIsHovering(); }
    bool ValidSnappableObjectIsHovering() const;
    std::vector<DRELK_InteractableObject*> GetHoveringObjects() const;

    /// Takes the interactable object on or above `object`, from wherever it is, if there is room.
    virtual void ForceSnap(Object& object);
    virtual void ForceUnsnap() { Unsnap(); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { Vacate(); }
    void OnTriggerEnter(Collider& collider) override;
    void OnTriggerExit(Collider& collider) override;

protected:
    virtual void OnObjectSnappingToDropZone(const SnapDropEvent& event) { ObjectSnappingToDropZone.Raise(event); }
    virtual void OnObjectSnappedToDropZone(const SnapDropEvent& event) { ObjectSnappedToDropZone.Raise(event); }
    virtual void OnObjectUnsnappedFromDropZone(const SnapDropEvent& event) { ObjectUnsnappedFromDropZone.Raise(event); }

    /// Whether the policy lets it in, and it is held or not as asked.
    bool ValidSnapObject(const DRELK_InteractableObject& interactable, bool grabbed) const;

    /// Makes a held object that fits hover here.
    void CheckCanSnap(DRELK_InteractableObject& interactable);

    /// A fitting object has come into the trigger, or has left it.
    virtual void AddCurrentValidSnapObject(DRELK_InteractableObject& interactable);
    virtual void RemoveCurrentValidSnapObject(DRELK_InteractableObject& interactable);
    bool IsCurrentValidSnapObject(const DRELK_InteractableObject& interactable) const;

    void Unsnap();

    // The ghost is "HighlightContainer/HighlightObject".

    virtual void InitaliseHighlightObject(bool removeOldObject = false);
    virtual void GenerateHighlightObject();
    virtual void DeleteHighlightObject();
    Object& HighlightContainer();

    /// A copy in the container with nothing but its renderers.
    Object& CopyAsHighlight(const Object& original, std::string name);

    /// Makes an object in the container the ghost, and hides it.
    void AdoptHighlight(Object& ghost);

    Ref<const Object> _highlightSource;  ///< What the ghost is a copy of.
    Ref<Object> _highlightObject;

private:
    friend class DRELK_InteractableObject;
    friend class InteractGrab;

    void Receive(DRELK_InteractableObject& interactable);
    Routine Transition();
    void FinishSnap();

    /// Gives up the occupant without an event.
    void Vacate();
    void ShowHighlight(bool show);

    static inline PerRun<bool> _highlightInstantiate;

    Ref<DRELK_PolicyList> _policy;
    Ref<Object> _startsWith;
    float _snapSeconds = 0.15f;
    TemplatePtr _highlightTemplate;
    Colour _highlightColour{0.45f, 0.85f, 1, 0.4f};
    bool _highlightAlways = false;  ///< Also while nothing hovers.

    std::vector<Ref<Collider>> _inside;
    std::vector<Ref<DRELK_InteractableObject>> _currentValidSnapObjects;
    Ref<DRELK_InteractableObject> _occupant;
    PreviousState _beforeSnap;
    RoutineHandle _transition;
    Ref<Object> _highlightContainer;
    bool _isSnapped = false;
};

}
