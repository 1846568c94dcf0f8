/*
 * Keeps the debug menu's state: the list of its modes with an index into it, a cursor, and the
 * controller events of the left and right hand. The menu counts as showing only when the index
 * points at a mode and that mode's own object is switched on, so a change to either one changes
 * the answer. The instance is held per run and reached as a plain pointer through a static getter.
 */
#pragma once

#include "engine/data/Template.h"
#include "toolkit/rig/ControllerEvents.h"

namespace qel {

/// Hosts the debug menu and its cursor. With --debug, the debug button on both hands at once opens and closes it.
class DebugDisplay final : public Component {
public:
    static void Describe(TypeBuilder<DebugDisplay>& type);
    static DebugDisplay* instance() { return _instance->get(); }

    // The index is tested first, so its starting value of -1 answers false without touching the
    // list. From 0 up it must be a valid place in _modeList.
    bool isShowing() const { return _index >= 0 && _modeList[_index]->object().isActiveSelf(); }

    void Show();
    void Hide();
    void ToggleDisplay();

    void AddCursor();
    void RemoveCursor();

    /// It binds the live hands again in its next frame.
    void RemoveControllerEvents();
    void SetHandTimeWindow(const ControllerEvent& event);

    void OnCreate() override;
    void OnFrame() override;

private:
    void BindHand(Hand hand);
    ButtonAlias debugButton() const;
    ButtonAlias selectionButton() const;

    static inline PerRun<Ref<DebugDisplay>> _instance;

    TemplatePtr _debugDisplayPrefab;
    TemplatePtr _uiCursorPrefab;
    ButtonAlias _debugButtonWindows = ButtonAlias::GripLight;
    ButtonAlias _debugButtonViveWand = ButtonAlias::GripLight;
    ButtonAlias _debugButtonViveCosmos = ButtonAlias::GripLight;
    ButtonAlias _debugButtonPS4 = ButtonAlias::GripLight;
    ButtonAlias _selectionButtonVive = ButtonAlias::Trigger;
    ButtonAlias _selectionButtonViveCosmos = ButtonAlias::Trigger;
    ButtonAlias _selectionButtonOculus = ButtonAlias::Trigger;
    ButtonAlias _selectionButtonPS4 = ButtonAlias::Trigger;
    bool dualPressRequired = false;
    float dualPressWindow = 0;  ///< Seconds.

    Ref<Object> _debugRoot;
    std::vector<Ref<Transform>> _modeList;
    // Below 0 while no mode is chosen.
    int _index = -1;
    Ref<Transform> _cursor;
    Ref<ControllerEvents> _eventsLeft;
    Ref<ControllerEvents> _eventsRight;
    float leftHandWindow = 0;
    float rightHandWindow = 0;
};

}
