#pragma once

#include "engine/system/PerRun.h"
#include "toolkit/grab/HandSensor.h"

namespace qel {

/// Finds the one object that a hand is touching. It also gives the hand a trigger, so that the world can feel it.
class DRELK_InteractTouch final : public HandSensor {
public:
    static constexpr std::string_view _SDZ = "SDZ";
    static inline PerRun<bool> enable_sdz_optimisation{true};

    static bool IsSnapDropZone(Collider& collider);
    static bool IsSnapDropZone_slow(const Collider& collider);
    static void FlushColliderSDZList();

    DRELK_InteractTouch() : HandSensor(InteractionType::Touch, 0.06f) {}

    DRELK_InteractableObject* touchedObject() const { return touched().empty() ? nullptr : touched().front().get(); }

    /// Whether it moves on to another object while the one that it touches is held.
    bool allowTouchWhenGrabbing() const { return _allowTouchWhenGrabbing; }
    void setAllowTouchWhenGrabbing(bool allow) { _allowTouchWhenGrabbing = allow; }

    /// Touches it in place of whatever it touched, wherever it is.
    void ForceTouch(DRELK_InteractableObject& interactable);

    void OnCreate() override;
    void OnFrame() override;

private:
    struct colliderSdzPair {
        Ref<Collider> collider;
        bool isZone;
    };

    static inline PerRun<std::array<colliderSdzPair, 100>> _sdzPairs;
    static inline PerRun<int> _sdzCount;

    bool Ignores(Collider& collider) override;
    DRELK_InteractableObject* held() const;

    bool _allowTouchWhenGrabbing = false;
    Interactables _inReach;
    Interactables _wereInReach;
    Ref<Collider> _fingertip;  ///< Solid, and only on while there is something to push.
};

}
