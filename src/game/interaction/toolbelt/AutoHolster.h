#pragma once

#include "toolkit/rig/PlayerRig.h"

namespace qel {

class DRELK_InteractTouch;
class HolsterInventory;
class InteractGrab;

/// Puts its toolbelt item away when the hand that holds it grabs for something else, and lets that grab go ahead.
class AutoHolster final : public Component {
public:
    /// Finds the hands again, after a change of control scheme.
    void Reinit();

    void OnCreate() override { PlayerRig::SwitchWithSetup(*this); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { PlayerRig::StopSwitchingWithSetup(*this); }

private:
    struct WatchedHand {
        Ref<DRELK_InteractTouch> touch;
        Ref<InteractGrab> grab;
        std::vector<Ref<Object>> touching;
        bool wasGrabPressed = false;
    };

    void Watch(WatchedHand& hand, Hand side);
    void GrabPressed(WatchedHand& hand);

    Ref<HolsterInventory> _holster;
    WatchedHand _left;
    WatchedHand _right;
};

}
