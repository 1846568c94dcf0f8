#pragma once

#include "toolkit/rig/ControllerEvents.h"

namespace qel {

class HolsterInventory;

/// Makes a button of its hand put a tool away or take one out.
class HolsterButtonControl final : public Component {
public:
    static void Describe(TypeBuilder<HolsterButtonControl>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed();

    ButtonAlias _holsterButton = ButtonAlias::Undefined;

    Ref<ControllerEvents> _controllerEvents;
    Ref<HolsterInventory> _holster;
};

}
