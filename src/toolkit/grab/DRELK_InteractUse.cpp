/*
 * Turns presses of one or two buttons into the use of an object. A press picks the held object, or
 * else the touched one, and starts its use; the release of the last button ends it, at once or on
 * the second press, depending on the object. A use that needs the button held also ends when its
 * object is no longer the usable one, and disabling the component ends the current use.
 */
#include "toolkit/grab/DRELK_InteractUse.h"

#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {

void DRELK_InteractUse::Describe(TypeBuilder<DRELK_InteractUse>& type)
{
    type.Field("controllerEvents", &DRELK_InteractUse::_events).Field("useButton", &DRELK_InteractUse::_useButton);
}

void DRELK_InteractUse::setControllerEvents(ControllerEvents* events)
{
    _events = events;
    Rebind();
}

void DRELK_InteractUse::setUseButton(ButtonAlias button)
{
    _useButton = button;
    Rebind();
}

void DRELK_InteractUse::AddAlternateUseButton(ButtonAlias button)
{
    if (button != ButtonAlias::Undefined)
        _alternateUseButton = button;
    Rebind();
}

void DRELK_InteractUse::Rebind()
{
    // A null source is bound while the component is inactive, so one method serves for both
    // binding and unbinding.
    ControllerEvents* events = isActiveAndEnabled() ? _events.get() : nullptr;
    _binding.Set(events, _useButton);
    _alternateBinding.Set(events, _alternateUseButton);
}

DRELK_InteractableObject* DRELK_InteractUse::usableObject() const
{
    const auto* grab = GetComponent<InteractGrab>();
    // A held object decides alone: if it is not usable, a usable one that is touched is not
    // considered.
    if (DRELK_InteractableObject* held = grab ? grab->grabbedObject() : nullptr)
        return held->isUsable ? held : nullptr;

    const auto* touch = GetComponent<DRELK_InteractTouch>();
    DRELK_InteractableObject* touched = touch ? touch->touchedObject() : nullptr;
    return touched && touched->isUsable && !touched->useOnlyIfGrabbed ? touched : nullptr;
}

void DRELK_InteractUse::AttemptUse()
{
    DRELK_InteractableObject* usable = usableObject();
    if (!usable)
        return;
    if (usedObject() && usedObject() != usable && usedObject()->holdButtonToUse)
        usedObject()->StopUsing();

    _used = usable;
    usable->StartUsing(object());
    // Counted only if the use took hold, since a handler of its start may already have ended it.
    if (usedObject())
        ++usable->usingState;
}

void DRELK_InteractUse::Pressed(const ControllerEvent& event)
{
    useButtonPressed.Raise(event);
    AttemptUse();
    ++_useFlag;
}

void DRELK_InteractUse::Released(const ControllerEvent& event)
{
    // With two buttons down, the first release takes the count from 2 to 1 and stops here, raising
    // no event.
    if (--_useFlag > 0)
        return;
    // Without holdButtonToUse, the first press makes usingState 1 and its release leaves the use
    // running; the second press makes it 2, and that release ends it.
    if (DRELK_InteractableObject* used = usedObject(); used && (used->holdButtonToUse || used->usingState >= 2))
        used->StopUsing();
    useButtonReleased.Raise(event);
    _useFlag = 0;
}

void DRELK_InteractUse::OnEnable()
{
    setControllerEvents(_events ? _events.get() : GetComponentInParent<ControllerEvents>());
}

void DRELK_InteractUse::OnFrame()
{
    if (DRELK_InteractableObject* used = usedObject(); used && used->holdButtonToUse && used != usableObject())
        used->StopUsing();
}

void DRELK_InteractUse::OnDisable()
{
    Rebind();
    // A count left at 1 would make the next press 2 and its release 1, so that release would not
    // end the use.
    _useFlag = 0;
    if (usedObject())
        usedObject()->StopUsing();
}

}
