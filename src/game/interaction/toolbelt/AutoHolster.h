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
    using Touching = std::vector<Ref<Object>>;

    /// Keeps `touching` up to date with the touch beside that grab, which it gives.
    DRELK_InteractTouch* Watch(const Ref<InteractGrab>& grab, Touching& touching);
    void Poll(const Ref<InteractGrab>& grab, Touching& touching, bool& wasPressed);

    Ref<HolsterInventory> _holster;
    Ref<DRELK_InteractTouch> _leftTouch;
    Ref<DRELK_InteractTouch> _rightTouch;
    Ref<InteractGrab> _leftGrab;
    Ref<InteractGrab> _rightGrab;
    Touching _leftTouching;
    Touching _rightTouching;
    bool _prevLeftGrabPressed = false;
    bool _prevRightGrabPressed = false;
};

}
