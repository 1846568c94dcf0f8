/*
 * Chooses which entry of _config is live and switches the others off. Requests come from OnEnable,
 * from OnFrame when the controller type changes, from OnHardwareChanged and from the debug panel,
 * and they meet in SetCurrent. There the body's handlers go off, the schemes are switched,
 * movement and turning are applied to the new hands, and EnableHandlers brings the handlers back
 * two frame ends later. While an override is set, other requests only record their scheme, and
 * ClearOverride returns to the recorded one. The records point into _config, so its elements must
 * stay in place.
 */
#include "game/player/SwitchHandAliases.h"

#include "engine/scene/Scenes.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterPanel.h"
#include "game/interaction/toolbelt/AutoHolster.h"
#include "game/player/VaskBodyPhysics.h"
#include "game/player/locomotion/TurningActions.h"
#include "game/player/locomotion/VaskSlideObjectControlAction.h"
#include "game/text/ControlStrings.h"
#include "toolkit/locomotion/ObjectControlAction.h"
#include "toolkit/pointers/DRELK_Pointer.h"
#include "toolkit/pointers/InterfacePointer.h"

namespace qel {
namespace {

using Scheme = SwitchHandAliases::HandConfiguration;

/// Goes by each object's own switch, because a controller is inactive for as long as it is not tracked.
template <class T>
void EnableBelow(const Object& object, bool enable)
{
    // An object with an InterfacePointer keeps its pointers as they are, whatever the movement
    // switch says. Only that object is exempt: its children are still visited.
    const bool exempt = std::is_same_v<T, DRELK_Pointer> && object.GetComponent<InterfacePointer>();
    if (!exempt)
        for (T* component : object.GetComponents<T>())
            component->setEnabled(enable);
    // A child that is switched off is passed over with everything below it, so the hands of a
    // scheme that has been put away are not reached. The top object itself is not tested.
    for (const Object& child : object.children())
        if (child.isActiveSelf())
            EnableBelow<T>(child, enable);
}

template <class T>
void EnableComponentsOfType(const Transform* first, const Transform* second, bool enable)
{
    for (const Transform* top : {first, second})
        if (top)
            EnableBelow<T>(top->object(), enable);
}

// Returns a pointer to the member rather than its value, so that FirstWith can test every scheme
// for it. The two PSVR flags are not chosen here but in OnHardwareChanged.
bool Scheme::*FlagFor(ControllerType type)
{
    switch (type) {
    case ControllerType::ViveWand: return &Scheme::_defaultOnViveWand;
    case ControllerType::TouchOnPc:
    case ControllerType::TouchOnStandalone: return &Scheme::_defaultOnOculusTouch;
    case ControllerType::ViveCosmos: return &Scheme::_defaultOnViveCosmos;
    case ControllerType::ViveWave: return &Scheme::_defaultOnViveWave;
    case ControllerType::Desk: return &Scheme::_defaultOnDesk;
    default: return &Scheme::_default;
    }
}

Routine EnableHandlers(Ref<VaskBodyPhysics> body)
{
    // The body is held by a Ref and tested only after the wait, because it may be destroyed in the
    // meantime.
    co_await EndOfFrame(2);
    if (body)
        body->SetHandlers(true);
    for (AutoHolster* item : FindComponents<AutoHolster>())
        if (item->isActiveAndEnabled())
            item->Reinit();
}

}

void Scheme::Describe(TypeBuilder<Scheme>& type)
{
    type.Field("_name", &Scheme::_name)
        .Field("_left", &Scheme::_left)
        .Field("_right", &Scheme::_right)
        .Field("_defaultOnPSVRDualShock4", &Scheme::_defaultOnPSVRDualShock4)
        .Field("_defaultOnPSVRMove", &Scheme::_defaultOnPSVRMove)
        .Field("_defaultOnViveWand", &Scheme::_defaultOnViveWand)
        .Field("_defaultOnViveCosmos", &Scheme::_defaultOnViveCosmos)
        .Field("_defaultOnViveWave", &Scheme::_defaultOnViveWave)
        .Field("_defaultOnOculusTouch", &Scheme::_defaultOnOculusTouch)
        .Field("_defaultOnDesk", &Scheme::_defaultOnDesk)
        .Field("_default", &Scheme::_default)
        .Field("_enableOnWindows", &Scheme::_enableOnWindows);
}

void Scheme::Check() const
{
    if (!_left || !_right)
        throw ContentError("a control scheme needs a \"_left\" and a \"_right\"");
}

void Scheme::Enable() const
{
    // At their controllers first: a hand's components look for their side as they are enabled.
    PlayerRig::setHandObject(Hand::Left, _left.get());
    PlayerRig::setHandObject(Hand::Right, _right.get());
    PlayerRig::SetUpControllers();
    _left->SetActive(true);
    _right->SetActive(true);
    Log::Info("Enabled config: {}", _name);
}

void Scheme::Disable() const
{
    _left->SetActive(false);
    _right->SetActive(false);
    Log::Info("Disabled config: {}", _name);
}

void SwitchHandAliases::Describe(TypeBuilder<SwitchHandAliases>& type)
{
    type.Field("_config", &SwitchHandAliases::_config).Field("_overrideUIIndex", &SwitchHandAliases::_overrideUIIndex);
}

void SwitchHandAliases::Check() const
{
    if (_overrideUIIndex < 0 || _overrideUIIndex >= std::ssize(_config))
        throw ContentError("\"_overrideUIIndex\" is the number of no scheme");
}

void SwitchHandAliases::OnCreate()
{
    PlayerRig::SwitchWithSetup(*this);
    *_instance = this;
}

void SwitchHandAliases::OnEnable()
{
    for (const Scheme& scheme : _config)
        if (scheme._default)
            SetCurrent(&scheme, false);
    if (!FirstWith(&Scheme::_default))
        Log::Error("Hand Alias: FATAL: no control scheme is set as default on the current platform!");

    // If the hardware is not known yet, _currentControllerType stays Undefined and OnFrame notices
    // the type when it arrives.
    if (PlayerRig::controllerType() != ControllerType::Undefined) {
        _currentControllerType = PlayerRig::controllerType();
        SetupController();
    }

    if (!_debugEntry)
        AddDebugEntry();
    if (auto* bridge = FindComponent<SDK_PlayStationVRInput>()) {
        // OnEnable can run more than once, and removing the old subscription first keeps one
        // change from being handled twice.
        bridge->hardwareChanged.RemoveAll(this);
        bridge->hardwareChanged.Add(this, &SwitchHandAliases::OnHardwareChanged);
    }
}

void SwitchHandAliases::OnFrame()
{
    // The new type is recorded only once there is a play area, so a change that comes earlier is
    // not lost but handled on a later frame.
    const ControllerType type = PlayerRig::controllerType();
    if (PlayerRig::playArea() && type != _currentControllerType) {
        Log::Info("Controller type changed to: {}", EnumName(type));
        _currentControllerType = type;
        SetupController();
    }
}

const Scheme* SwitchHandAliases::FirstWith(bool Scheme::*flag) const
{
    // The order of _config decides between schemes that carry the same flag. The result points
    // into the vector, as Record and SetCurrent require.
    const auto found = std::ranges::find(_config, true, flag);
    return found == _config.end() ? nullptr : &*found;
}

const ControlStrings* SwitchHandAliases::controlStrings() const
{
    for (const Hand hand : {Hand::Left, Hand::Right})
        if (const Object* handObject = PlayerRig::handObject(hand))
            if (const auto* names = handObject->GetComponent<ControlStrings>())
                return names;
    return nullptr;
}

void SwitchHandAliases::SetupController()
{
    SetCurrent(FirstWith(FlagFor(_currentControllerType)), false);
}

void SwitchHandAliases::OnHardwareChanged(SDK_PlayStationVRInput::Controller type)
{
    using enum SDK_PlayStationVRInput::Controller;
    Log::Info("OnHardwareChanged {}", EnumName(type));
    if (type != DualShock4 && type != Move)
        return;
    // Without a matching scheme the live one stays, whereas SetupController would pass the null on
    // and switch every scheme off.
    const Scheme* found = FirstWith(type == Move ? &Scheme::_defaultOnPSVRMove : &Scheme::_defaultOnPSVRDualShock4);
    if (!found)
        return;

    if (DebugDisplay* display = DebugDisplay::instance())
        display->RemoveControllerEvents();
    SetCurrent(found, false);
    if (DebugParameterPanel* panel = DebugParameterPanel::instance())
        panel->Refresh();
}

// The index is the distance from the start of _config, so the third scheme gives 2. The argument
// must therefore be an element of that vector, never a copy.
void SwitchHandAliases::Record(const Scheme& config, bool isOverride)
{
    (isOverride ? _currentOverride : _current) = &config;
    (isOverride ? _currentOverrideIndex : _currentIndex) = int(&config - _config.data());
}

void SwitchHandAliases::SetCurrent(const Scheme* config, bool isOverride)
{
    // The scheme is kept in _current for ClearOverride to return to. A null leaves the earlier
    // record in place.
    if (!isOverride && _currentOverride) {
        if (config)
            Record(*config, false);
        return;
    }

    auto* body = FindComponent<VaskBodyPhysics>();
    // SetMovementEnable overwrites both fields, so the player's state is kept here and applied
    // again to the new scheme.
    const bool movement = _movementEnable;
    const bool turning = _turnEnable;
    SetMovementEnable(true, true);
    if (body)
        body->SetHandlers(false);

    for (const Scheme& scheme : _config) {
        // Compares addresses, not contents, so a null matches nothing and every scheme is
        // disabled.
        if (&scheme == config) {
            scheme.Enable();
            Record(scheme, isOverride);
            // Must follow Enable, because EnableBelow skips children that are switched off and
            // would miss the new hands.
            SetMovementEnable(movement, turning);
        } else {
            scheme.Disable();
        }
    }
    if (body)
        StartRoutine(EnableHandlers(body));
}

void SwitchHandAliases::ClearOverride()
{
    if (!_currentOverride)
        return;
    // The override is cleared before SetCurrent is called, which would otherwise only record the
    // scheme and return. If the hardware changed during the override, _current is already the
    // scheme for the new controllers.
    std::exchange(_currentOverride, nullptr)->Disable();
    _currentOverrideIndex = 0;
    SetCurrent(_current, false);
}

// Stores the state even when a controller is missing, so that SetCurrent can carry it over to the
// next scheme. Components on inactive hands are not touched now and get it when their scheme is
// enabled.
void SwitchHandAliases::SetMovementEnable(bool movementEnable, bool turnEnable)
{
    _movementEnable = movementEnable;
    _turnEnable = turnEnable;

    const Transform* left = PlayerRig::controller(Hand::Left);
    const Transform* right = PlayerRig::controller(Hand::Right);
    EnableComponentsOfType<VaskSlideObjectControlAction>(left, right, movementEnable);
    EnableComponentsOfType<SnapTurningAction>(left, right, turnEnable);
    EnableComponentsOfType<RotateAction>(left, right, turnEnable);
    EnableComponentsOfType<DRELK_Pointer>(left, right, movementEnable);
}

void SwitchHandAliases::AddDebugEntry()
{
    const auto entry = [this](bool clicked, std::string& name, std::string& value) {
        // The click is handled before the value is filled in, so the entry shows the newly chosen
        // scheme at once. It shows _current, even while an override is live.
        if (clicked)
            ChooseNextScheme();
        name = "Control Configuration";
        value = _current ? _current->_name : "";
    };
    _debugEntry = DebugParameterPanel::CreateDebugParameter({this, entry});
}

void SwitchHandAliases::ChooseNextScheme()
{
    DebugDisplay* display = DebugDisplay::instance();
    if (display) {
        display->RemoveControllerEvents();
        display->RemoveCursor();
    }
    // Starts after the current scheme and wraps round. With 4 schemes and index 2 it tries 3, 0, 1
    // and at last 2 itself; if none is offered, nothing changes.
    for (size_t step = 1; step <= _config.size(); ++step) {
        if (const Scheme& next = _config[(_currentIndex + step) % _config.size()]; next._enableOnWindows) {
            SetCurrent(&next, false);
            break;
        }
    }
    // The cursor comes back only after the switch, when the new scheme's hands are in place.
    if (display)
        display->AddCursor();
}

}
