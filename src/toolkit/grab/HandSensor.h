#pragma once

#include "toolkit/grab/DRELK_InteractableObject.h"

namespace qel {

/// A sphere on a hand that feels interactable objects.
///
/// It asks physics what is there in every frame and does not wait for contacts. So it also works while the game is
/// paused, and a collider that is switched off or destroyed is simply no longer there.
class HandSensor : public Component {
public:
    static void Describe(TypeBuilder<HandSensor>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Early;

    Event<DRELK_InteractableObject&> touchStarted;
    Event<DRELK_InteractableObject&> untouchStarted;

    void StopTouching(DRELK_InteractableObject& interactable);

    void OnDisable() override;

protected:
    using Interactables = std::vector<Ref<DRELK_InteractableObject>>;

    HandSensor(InteractionType type, float radius) : _radius(radius), _type(type) {}

    float radius() const { return _radius; }
    const Interactables& touched() const { return _touched; }

    /// What is in reach, the nearest first.
    void Feel(Interactables& found);
    virtual bool Ignores(Collider&) { return false; }

    void StartTouching(DRELK_InteractableObject& interactable);

    static bool Lists(const Interactables& list, const Ref<DRELK_InteractableObject>& one)
    {
        return std::ranges::count(list, one) > 0;
    }

private:
    float _radius;
    InteractionType _type;
    Interactables _touched;
    std::vector<Collider*> _colliders;  ///< Only kept for its memory.
};

/// Tells every interactable object that the hand is near.
class InteractNearTouch final : public HandSensor {
public:
    InteractNearTouch() : HandSensor(InteractionType::NearTouch, 0.25f) {}

    void OnFrame() override;

private:
    Interactables _near;
};

}
