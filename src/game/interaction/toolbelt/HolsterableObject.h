#pragma once

#include "engine/scene/Component.h"

namespace qel {

class DRELK_InteractableObject;

/// Makes its object a toolbelt item, which a hand lets go of only over a zone. Once it has been in one, it returns to
/// the belt whenever it is left lying.
class HolsterableObject final : public Component {
public:
    /// Also the tag that an item must have.
    static constexpr std::string_view HOLSTERABLE_POLICY_NAME = "ToolbeltDockable";

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<DRELK_InteractableObject> _interactable;
    bool _hasBeenSnapped = false;
    float _timer = 0;  ///< How long it has been loose.
};

}
