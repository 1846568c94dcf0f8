/*
 * Shows a debug panel in front of the player when the debug button is pressed on both hands within
 * a short time. Each frame binds the button handlers to the live controllers, runs down a time
 * window per hand and toggles the display when both are still open. Showing activates the chosen
 * mode and puts a pointer on a hand; hiding undoes both. The buttons depend on the controller
 * type, so a change of type needs a new binding and a new cursor.
 */
#include "game/debug/DebugDisplay.h"

#include "engine/Engine.h"
#include "game/debug/DebugParameterPanel.h"
#include "toolkit/pointers/InterfacePointer.h"

namespace qel {
namespace {

// Leaves the reference null even if the controller is already gone, so that BindHand looks for a
// new one.
void Unbind(Ref<ControllerEvents>& events, DebugDisplay* display)
{
    if (events)
        events->RemoveHandlersOf(display);
    events = nullptr;
}

}

void DebugDisplay::Describe(TypeBuilder<DebugDisplay>& type)
{
    using T = DebugDisplay;
    type.Field("_debugDisplayPrefab", &T::_debugDisplayPrefab)
        .Field("_uiCursorPrefab", &T::_uiCursorPrefab)
        .Field("_debugButtonWindows", &T::_debugButtonWindows)
        .Field("_debugButtonViveWand", &T::_debugButtonViveWand)
        .Field("_debugButtonViveCosmos", &T::_debugButtonViveCosmos)
        .Field("_debugButtonPS4", &T::_debugButtonPS4)
        .Field("_selectionButtonVive", &T::_selectionButtonVive)
        .Field("_selectionButtonViveCosmos", &T::_selectionButtonViveCosmos)
        .Field("_selectionButtonOculus", &T::_selectionButtonOculus)
        .Field("_selectionButtonPS4", &T::_selectionButtonPS4)
        .Field("dualPressRequired", &T::dualPressRequired)
        .Field("dualPressWindow", &T::dualPressWindow);
}

void DebugDisplay::OnCreate()
{
    *_instance = this;
    _debugRoot = Instantiate(_debugDisplayPrefab, {.parent = &transform()});
    // The panel may sit on an inactive child, so the search includes those.
    if (auto* panel = _debugRoot->GetComponentInChildren<DebugParameterPanel>(Inactive::Include))
        panel->Initialize();
    // The direct children become the modes, except those whose name starts with a tilde.
    for (const Object& child : _debugRoot->children())
        if (!child.name().starts_with('~'))
            _modeList.emplace_back(child.transform());
}

void DebugDisplay::OnFrame()
{
    for (const Hand hand : kHands)
        BindHand(hand);

    leftHandWindow -= Time::delta();
    rightHandWindow -= Time::delta();
    // For example, with a window of 0.3 seconds and a right press 0.2 after the left, the left
    // still has about 0.1 to run, so the display toggles. At 0.4 apart the left has run out.
    if (leftHandWindow > 0 && rightHandWindow > 0) {
        // Both are closed at once, or the same two presses would toggle again on the next frame.
        leftHandWindow = rightHandWindow = 0;
        ToggleDisplay();
    }
}

void DebugDisplay::BindHand(Hand hand)
{
    Ref<ControllerEvents>& events = hand == Hand::Left ? _eventsLeft : _eventsRight;
    if (events && events->object().isActiveInHierarchy())
        return;
    ControllerEvents* live = ControllerEvents::Of(hand);
    // If the hand's controller is the one already bound, it is left alone, since adding the
    // handler again would register it twice.
    if (!live || live == events.get())
        return;

    // The old controller is let go first, so it can no longer open this hand's window.
    Unbind(events, this);
    events = live;
    Log::Info("Registering buttons with {0}", live->name());
    live->pressed(debugButton()).Add(this, &DebugDisplay::SetHandTimeWindow);
}

void DebugDisplay::RemoveControllerEvents()
{
    Unbind(_eventsLeft, this);
    Unbind(_eventsRight, this);
}

void DebugDisplay::SetHandTimeWindow(const ControllerEvent& event)
{
    if (dualPressRequired)
        (event.hand == Hand::Left ? leftHandWindow : rightHandWindow) = dualPressWindow;
}

void DebugDisplay::ToggleDisplay()
{
    // The mode check also makes index 0 valid for the code below.
    if (!Engine::Get().options().debug || _modeList.empty())
        return;
    if (isShowing())
        return Hide();

    // In front of the player, where it then stays.
    if (const Transform* head = PlayerRig::headset())
        transform().setPose({head->position(), Euler(0, head->eulerAngles().y, 0)});
    // A negative index means that no mode is chosen yet; the first showing then takes mode 0, and
    // a later one keeps its mode.
    _index = std::max(_index, 0);
    Show();
}

void DebugDisplay::Show()
{
    if (_index >= 0)
        _modeList[_index]->object().SetActive(true);
    AddCursor();
}

void DebugDisplay::Hide()
{
    if (_index >= 0)
        _modeList[_index]->object().SetActive(false);
    RemoveCursor();
}

void DebugDisplay::AddCursor()
{
    if (!PlayerRig::loaded())
        return;
    // Replaces an earlier cursor, so calling this twice does not leave two pointers in the scene.
    if (_cursor)
        RemoveCursor();

    // The buttons are on the hand object, and a pointer looks for them above itself.
    Object* hand = PlayerRig::handObject(Hand::Left);
    Log::Info("AddCursor Left hand: {0}", hand ? hand->name() : "");
    // The left hand is preferred. The right one is taken without asking whether it is active, so
    // the cursor may hang on an inactive hand.
    if (!hand || !hand->isActiveInHierarchy()) {
        hand = PlayerRig::handObject(Hand::Right);
        Log::Info("AddCursor Right hand: {0}", hand ? hand->name() : "");
    }
    if (!hand)
        return;

    _cursor = Instantiate(_uiCursorPrefab, {.parent = &hand->transform()}).transform();
    if (auto* pointer = _cursor->object().GetComponent<InterfacePointer>()) {
        pointer->selectionButton = selectionButton();
        // Switched off and on after the button is set, so that whatever the pointer does on being
        // enabled finds this button.
        pointer->setEnabled(false);
        pointer->setEnabled(true);
    }
}

void DebugDisplay::RemoveCursor()
{
    if (!_cursor)
        return Log::Info("Remove cursor called but no cursor.");
    Log::Info("Remove cursor called");
    // The member is cleared before the object is destroyed, so a second call finds no cursor and
    // only logs.
    std::exchange(_cursor, nullptr)->object().Destroy();
}

// Read when a hand is bound; controllers other than the two Vive kinds get the Windows button.
ButtonAlias DebugDisplay::debugButton() const
{
    switch (PlayerRig::controllerType()) {
    case ControllerType::ViveCosmos: return _debugButtonViveCosmos;
    case ControllerType::ViveWand: return _debugButtonViveWand;
    default: return _debugButtonWindows;
    }
}

// Read when a cursor is made, so an existing cursor keeps its button until AddCursor runs again.
ButtonAlias DebugDisplay::selectionButton() const
{
    switch (PlayerRig::controllerType()) {
    case ControllerType::TouchOnPc:
    case ControllerType::TouchOnStandalone: return _selectionButtonOculus;
    case ControllerType::ViveWand: return _selectionButtonVive;
    case ControllerType::ViveCosmos: return _selectionButtonViveCosmos;
    default: return _selectionButtonPS4;
    }
}

}
