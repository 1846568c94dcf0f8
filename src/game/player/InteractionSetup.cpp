/*
 * Describes a scheme's button fields to the type system and builds the hand's interaction
 * components from them. OnEnable hands the same ControllerEvents to grab and use, so both listen
 * to one controller.
 */
#include "game/player/InteractionSetup.h"

#include "game/interaction/grab/VaskInteractGrab.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/DRELK_InteractUse.h"

namespace qel {

void InteractionSetup::Describe(TypeBuilder<InteractionSetup>& type)
{
    using T = InteractionSetup;
    type.Field("_grabButton", &T::_grabButton)
        .Field("_alternateGrabButton", &T::_alternateGrabButton)
        .Field("_useButton", &T::_useButton)
        .Field("_alternateUseButton", &T::_alternateUseButton)
        .Field("_handAnimateButton", &T::_handAnimateButton)
        .Field("_alternateHandAnimateButton", &T::_alternateHandAnimateButton)
        .Field("_requireAlternateHandAnimation", &T::_requireAlternateHandAnimation);
}

void InteractionSetup::OnEnable()
{
    // The exchange sets the flag and returns its old value, so a hand that is switched off and on
    // again does not get a second set of components.
    if (std::exchange(_completed, true))
        return;
    auto* events = GetComponent<ControllerEvents>();
    object().AddComponent<DRELK_InteractTouch>();

    auto& grab = object().AddComponent<VaskInteractGrab>();
    grab.setControllerEvents(events);
    grab.setGrabButton(_grabButton);
    grab.AddAlternateGrabButton(_alternateGrabButton);

    auto& use = object().AddComponent<DRELK_InteractUse>();
    use.setControllerEvents(events);
    use.setUseButton(_useButton);
    // Undefined is the default and means that the scheme has no second use button.
    if (_alternateUseButton != ButtonAlias::Undefined)
        use.AddAlternateUseButton(_alternateUseButton);
}

}
