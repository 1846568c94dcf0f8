#pragma once

#include "toolkit/rig/ControllerEvents.h"

namespace qel {

/// Gives a control scheme's hand its touch, grab and use, on the scheme's buttons, the first time that it is enabled.
class InteractionSetup final : public Component {
public:
    static void Describe(TypeBuilder<InteractionSetup>& type);

    ButtonType handAnimateButton() const { return _handAnimateButton; }
    ButtonType alternateHandAnimateButton() const
    {
        return _requireAlternateHandAnimation ? _alternateHandAnimateButton : _handAnimateButton;
    }

    void OnEnable() override;

private:
    ButtonAlias _grabButton = ButtonAlias::Grip;
    ButtonAlias _alternateGrabButton = ButtonAlias::Undefined;
    ButtonAlias _useButton = ButtonAlias::Trigger;
    ButtonAlias _alternateUseButton = ButtonAlias::Undefined;
    ButtonType _handAnimateButton = ButtonType::Grip;
    ButtonType _alternateHandAnimateButton = ButtonType::Trigger;
    bool _requireAlternateHandAnimation = false;

    bool _completed = false;
};

}
