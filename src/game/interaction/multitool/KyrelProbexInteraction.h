#pragma once

#include "engine/scene/Component.h"
#include "game/interaction/Interaction.h"
#include "game/player/pointers/PointerAimHighlight.h"

namespace qel {

class DRELK_InteractableObject;
struct InteractableEvent;

/// The base of everything that the multi-tool works on. It runs for as long as the tool's pointer uses it.
/// Whether it is complete is another matter, which subclasses and scripts decide.
class KyrelProbexInteraction : public Component, public Interaction, public PointerAimHighlight {
public:
    /// Which of the tool's animations plays.
    enum class KyrelProbexMode { Standard, Hacking };

    /// Raised with the sender and the pointer. Either may be gone by the time that a stop has waited.
    using Signal = Event<Tracked*, Object*>;

    static void Describe(TypeBuilder<KyrelProbexInteraction>& type);

    Signal probexStart;
    Signal probexUpdate;
    Signal probexEnd;

    bool isInteractionComplete() const override { return _complete; }
    bool interactionProgressing() const override { return _running; }
    void Reset() override {}

    /// While this is false, the end of a use waits.
    virtual bool canStopInteractingNow() const { return true; }

    /// That of the pointer.
    Transform* interactingObjectTansform() const { return _event ? &_event->transform() : nullptr; }

    /// Both raise their event, whatever the state was.
    virtual void CompleteProbexInteraction();
    virtual void UncompleteProbexInteraction();

    void StopInteracting(Tracked* sender, Object* pointer);

    void OnEnable() override;
    void OnFrame() override;
    /// A running use gets no end.
    void OnDisable() override;

protected:
    virtual void OnProbexStart() {}
    /// Also in the frame in which a stop that has waited takes effect.
    virtual void OnProbexUpdate() {}
    virtual void OnProbexEnd() {}

    virtual void InteractableObjectUsed(const InteractableEvent& event);
    virtual void InteractableObjectUnused(const InteractableEvent& event);

    Ref<DRELK_InteractableObject> _object;  ///< The one beside it, unless it is given another.

private:
    /// What the name of a user must contain.
    static constexpr std::string_view _usingObjectName = "KyrelProbexPointer";

    static bool IsByTool(const InteractableEvent& event);

    KyrelProbexMode _kyrelProbexMode = KyrelProbexMode::Standard;

    Ref<Tracked> _sender;
    Ref<Object> _event;
    Ref<Tracked> _stopSender;  ///< Empty unless a stop waits.
    Ref<Object> _stopEvent;
    bool _running = false;
    bool _complete = false;
};

}
