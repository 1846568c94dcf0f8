/*
 * Turns presses of two grab buttons into one hold, and starts either a direct grab or a drag that
 * has to succeed first. Both buttons lead to DoGrabObject and DoReleaseObject, where _grabFlag
 * lets only the first press and the last release act. A drag runs as a routine across frames and
 * learns of a release through _grabReleased. Whenever what is held may have changed,
 * UpdateTouchRule allows touching other objects only while a toolbelt item is in the hand.
 */
#include "game/interaction/grab/VaskInteractGrab.h"

#include "game/interaction/grab/InteractableObjectFunction.h"
#include "game/interaction/grab/PreGrabHandler.h"
#include "game/interaction/toolbelt/HolsterableObject.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {

void VaskInteractGrab::Describe(TypeBuilder<VaskInteractGrab>& type)
{
    using T = VaskInteractGrab;
    type.Base<InteractGrab>()
        .Field("_dualShock4ThrowMultiplier", &T::_dualShock4ThrowMultiplier)
        .Field("_alternateGrabButton", &T::_alternateGrabButton);
}

void VaskInteractGrab::AddAlternateGrabButton(ButtonAlias button)
{
    if (button == ButtonAlias::Undefined)
        return;
    _alternateGrabButton = button;
    // A disabled component only stores the button here; OnEnable binds it later.
    _alternate.Set(isActiveAndEnabled() ? controllerEvents() : nullptr, button);
}

void VaskInteractGrab::RemoveAlternateGrabButton()
{
    _alternateGrabButton = ButtonAlias::Undefined;
    _alternate.Clear();
}

float VaskInteractGrab::ThrowMultiplier() const
{
    const auto* bridge = GetComponentInParent<SDK_PlayStationVRInput>();
    const bool isGamepad = bridge && bridge->controllerType() == SDK_PlayStationVRInput::Controller::DualShock4;
    // A base multiplier of 1.5 becomes 3 with a DualShock 4 and the default factor of 2.
    return InteractGrab::ThrowMultiplier() * (isGamepad ? dualShock4ThrowMultiplier() : 1);
}

void VaskInteractGrab::OnEnable()
{
    InteractGrab::OnEnable();
    _alternate.Set(controllerEvents(), _alternateGrabButton);
    grabButtonReleased.Add(this, [this] { _grabReleased = true; });
    objectGrabbed.Add(this, &VaskInteractGrab::UpdateTouchRule);
    objectUngrabbed.Add(this, &VaskInteractGrab::UpdateTouchRule);
    // Starts the count afresh, so a press whose release was missed while disabled cannot block the
    // next one.
    _grabFlag = 0;
}

void VaskInteractGrab::OnDisable()
{
    InteractGrab::OnDisable();
    _alternate.Clear();
    grabButtonReleased.RemoveAll(this);
    objectGrabbed.RemoveAll(this);
    objectUngrabbed.RemoveAll(this);

    _preGrab.Stop();
    // A stopped routine never reaches its own FinishPreGrab, so the hands would stay hidden
    // without this call.
    if (std::exchange(_isDragging, false))
        PreGrabHandler::FinishPreGrab();
}

void VaskInteractGrab::DoGrabObject(const ControllerEvent& event)
{
    // With both buttons pressed the count goes 0, 1, 2, and only the step from 0 acts. On the way
    // back, only the release that brings it to 0 does.
    if (_grabFlag++ != 0)
        return;
    if (!grabbedObject()) {
        NoteGrabButton(true, event);
        // The first press takes a toolbelt item, its release leaves the item in the hand, and the
        // second press lets go of it.
        Grab(event.hand);
    } else if (holdsToolbeltItem()) {
        AttemptRelease();
        NoteGrabButton(false, event);
    }
    UpdateTouchRule();
}

void VaskInteractGrab::DoReleaseObject(const ControllerEvent& event)
{
    if (--_grabFlag > 0)
        return;
    if (!holdsToolbeltItem())
        AttemptRelease();
    // An object still held here, such as a toolbelt item, stays in the hand, but its function
    // stops with the button.
    if (auto* function = grabbedObject() ? grabbedObject()->GetComponent<InteractableObjectFunction>() : nullptr)
        function->StopFunction();
    NoteGrabButton(false, event);
    UpdateTouchRule();
    // A release without a counted press brings the count to -1; this sets it back to 0.
    _grabFlag = 0;
}

void VaskInteractGrab::Grab(Hand side)
{
    DRELK_InteractableObject* target = GetGrabbableObject();
    if (!target)
        return;
    if (auto* handler = target->GetComponent<PreGrabHandler>()) {
        _preGrab.Stop();
        _preGrab = StartRoutine(PreGrab(target, handler, side));
    } else {
        AttemptGrab(*target);
    }
}

Routine VaskInteractGrab::PreGrab(Ref<DRELK_InteractableObject> target, Ref<PreGrabHandler> handler, Hand side)
{
    using Result = PreGrabHandler::Result;
    _grabReleased = false;
    _isDragging = true;
    handler->StartPreGrab(transform());

    Result result = Result::Continue;
    // The handler can vanish with its object during the wait, so it is tested before each update.
    while (result == Result::Continue && !_grabReleased && handler) {
        result = handler->UpdatePreGrab(transform(), side);
        co_await EndOfFrame();
    }

    _isDragging = false;
    PreGrabHandler::FinishPreGrab();
    // Release and target are tested again, because either may have changed while the routine
    // waited after the successful update.
    if (result == Result::Grab && !_grabReleased && target)
        AttemptGrab(*target);
}

bool VaskInteractGrab::holdsToolbeltItem() const
{
    return grabbedObject() && grabbedObject()->GetComponent<HolsterableObject>();
}

void VaskInteractGrab::UpdateTouchRule() const
{
    if (auto* touch = GetComponent<DRELK_InteractTouch>())
        touch->setAllowTouchWhenGrabbing(holdsToolbeltItem());
}

}
