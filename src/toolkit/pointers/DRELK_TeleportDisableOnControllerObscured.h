#pragma once

#include "toolkit/pointers/CustomRaycaster.h"

namespace qel {

class DRELK_BasicTeleport;

/// Switches the teleporter beside it off while a pointer that is showing is out of sight of the head,
/// so that nobody gets through a wall by putting a hand through it.
class DRELK_TeleportDisableOnControllerObscured final : public Component {
public:
    static void Describe(TypeBuilder<DRELK_TeleportDisableOnControllerObscured>& type);

    /// After the selections of this frame, which are judged by where the hand was while the beam showed.
    static constexpr HookOrder kHookOrder = HookOrder::Late;

    void OnFrame() override;
    void OnDisable() override;

private:
    bool IsObscured(const Transform& controller) const;
    void Block(bool blocked);

    Ref<CustomRaycaster> _customRaycast;
    bool _isBlocking = false;
};

}
