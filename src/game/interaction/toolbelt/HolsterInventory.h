#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

#include <functional>

namespace qel {

class InteractGrab;
class Renderer;
class VaskSnapDropZone;

/// The player's toolbelt, with a slot on each hip.
class HolsterInventory final : public Component {
public:
    enum class HolsterSide { Left, Right, Any };
    using RestartValidate = std::function<bool()>;

    static void Describe(TypeBuilder<HolsterInventory>& type);
    static HolsterInventory* instance() { return _instance->get(); }

    /// Puts away the item in a hand, the left one first. If there is none, takes one out into the right hand.
    void PerformHolster();

    /// At once, from wherever the item is. Any prefers the right.
    void HolsterObject(Transform& item, HolsterSide side);

    /// Destroys what is in both slots and both hands.
    void Reset();

    /// Whether the slots take objects, until the next frame.
    void SetActive(bool enable);
    void SetVisible(bool visible);

    bool IsObjectHolstered(const Object& object) const;
    bool IsObjectHovering(const Object& object) const;

    /// A moment from now that hand tries to use and to grab, unless `validate` then says no.
    void RestartAction(Transform& hand, RestartValidate validate);

    void Check() const override;
    void OnCreate() override { *_instance = this; }
    void OnFrame() override { UpdateAcceptance(); }

private:
    std::array<VaskSnapDropZone*, 2> slots() const { return {&*_leftDropZone, &*_rightDropZone}; }

    void PutAway(InteractGrab& hand, VaskSnapDropZone& first, VaskSnapDropZone& second);
    void TakeOut(InteractGrab* hand);
    void UpdateAcceptance() const;
    void ClearHovering() const;
    Routine Restart(Ref<Object> hand, RestartValidate validate);

    static inline PerRun<Ref<HolsterInventory>> _instance;

    Ref<Renderer> _leftRenderer;
    Ref<Renderer> _rightRenderer;
    Ref<VaskSnapDropZone> _leftDropZone;
    Ref<VaskSnapDropZone> _rightDropZone;

    bool _preferLeft = false;  ///< Which of two full slots gives its item next.
};

}
