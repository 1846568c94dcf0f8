#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace qel {

class DRELK_BaseGrabAttach;
class DRELK_InteractableObject;
class DRELK_SnapDropZone;
class HandSensor;
class InteractGrab;
class Scene;

enum class InteractionType { None, NearTouch, Touch, Grab, Use };

struct InteractableEvent {
    DRELK_InteractableObject& sender;
    Object& interactingObject;  ///< A hand object, a pointer or a zone.
};

/// How an object was before a hand or a zone took it over.
struct PreviousState {
    static PreviousState Of(const DRELK_InteractableObject& interactable);

    /// Keeps its pose in the world. If the parent is gone, it goes to the top of its scene, or else of the active one.
    void RestoreParent(Object& object) const;
    void RestoreBody(Object& object) const;

    Ref<Transform> parent;
    Ref<Scene> scene;
    bool kinematic = false;
    bool grabbable = true;
};

/// Something that hands can touch, grab and use, by the colliders on and below its object.
/// Switching it off or destroying it ends all of that, with the events.
class DRELK_InteractableObject : public Component {
public:
    enum class DropType { Never, Anywhere, OnlyInZone };
    using Signal = Event<const InteractableEvent&>;

    static void Describe(TypeBuilder<DRELK_InteractableObject>& type);

    bool isGrabbable = true;
    DropType validDrop = DropType::Anywhere;
    bool dropOnFullZone = false;  ///< With OnlyInZone: a zone that is taken also lets it be dropped.

    bool isUsable = false;
    bool holdButtonToUse = true;  ///< Otherwise one press starts the use and the next ends it.
    bool useOnlyIfGrabbed = false;
    bool pointerActivatesUse = false;

    /// 0 while it is not used, and one more for each press of the use button since.
    int usingState = 0;

    /// What a release puts back. It may be changed while the object is held.
    PreviousState previousState;

    /// Each of NearTouch, Touch, Grab and Use has a beginning and an end.
    Signal& began(InteractionType type) { return _began.at(size_t(type) - 1); }
    Signal& ended(InteractionType type) { return _ended.at(size_t(type) - 1); }
    Signal& grabbed() { return began(InteractionType::Grab); }
    Signal& ungrabbed() { return ended(InteractionType::Grab); }
    Signal snappedToZone;
    Signal unsnappedFromZone;

    bool Is(InteractionType type) const;
    bool isGrabbed() const { return bool(_hand); }
    bool isUsed() const { return bool(_user); }
    InteractGrab* grabbingHand() const { return _hand.get(); }
    Object* user() const { return _user.get(); }

    /// The one beside it. Without one it becomes a child of the hand.
    DRELK_BaseGrabAttach& grabAttach() const;

    /// Whether its drop rule lets the hand open here.
    bool IsDroppable() const;

    /// Ends its use, its grab and every touch.
    void ForceStopInteracting();

    /// `user` is a hand object or a pointer. A new user takes over from the last.
    virtual void StartUsing(Object& user);
    virtual void StopUsing();

    /// The zone that it is in, or on its way into.
    DRELK_SnapDropZone* storedZone() const { return _zone.get(); }
    bool isInZone() const { return bool(_zone); }

    /// Let go while it hovers over a zone, it snaps there.
    void SetZoneHover(DRELK_SnapDropZone& zone, bool hovering);

    void OnCreate() override { StandDownIfHighlight(); }
    void OnEnable() override { StandDownIfHighlight(); }
    void OnDisable() override { ForceStopInteracting(); }
    void OnDestroy() override;

private:
    friend class DRELK_SnapDropZone;
    friend class HandSensor;
    friend class InteractGrab;

    struct Toucher {
        Ref<HandSensor> sensor;
        InteractionType type;
    };

    void StandDownIfHighlight();

    std::array<Signal, 4> _began;
    std::array<Signal, 4> _ended;
    std::vector<Toucher> _touchers;
    std::vector<Ref<DRELK_SnapDropZone>> _hoveredZones;
    Ref<InteractGrab> _hand;
    Ref<Object> _user;
    Ref<DRELK_SnapDropZone> _zone;
};

}
