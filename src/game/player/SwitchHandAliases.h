#pragma once

#include "game/debug/DebugParameterItem.h"
#include "toolkit/rig/PlayerRig.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {

class ControlStrings;

/// Keeps one control scheme live: the one for the controllers in the player's hands or, while a menu is open, the
/// interface's. It also switches walking and turning for the whole game.
class SwitchHandAliases final : public Component {
public:
    /// A control scheme: an object for each hand, which carries that hand's components.
    struct HandConfiguration {
        static void Describe(TypeBuilder<HandConfiguration>& type);

        void Check() const;
        void Enable() const;
        void Disable() const;

        std::string _name;
        Ref<Object> _left;
        Ref<Object> _right;
        bool _defaultOnPSVRDualShock4 = false;
        bool _defaultOnPSVRMove = false;
        bool _defaultOnViveWand = false;
        bool _defaultOnViveCosmos = false;
        bool _defaultOnViveWave = false;
        bool _defaultOnOculusTouch = false;
        bool _defaultOnDesk = false;   ///< A keyboard and a mouse, whose texts name keys rather than buttons.
        bool _default = false;         ///< For any other hardware, and until the hardware is known.
        bool _enableOnWindows = true;  ///< The debug menu offers it.
    };

    static void Describe(TypeBuilder<SwitchHandAliases>& type);
    static SwitchHandAliases* instance() { return _instance->get(); }

    bool movementEnable() const { return _movementEnable; }
    bool turnEnable() const { return _turnEnable; }
    bool isOverridden() const { return _currentOverride; }
    /// The names of the live scheme's controls: the left hand's if it has them, else the right hand's.
    const ControlStrings* controlStrings() const;
    bool IsDS4() const { return _current && _current->_defaultOnPSVRDualShock4; }

    /// Null switches every scheme off. During an override, a scheme that is not one is only kept for afterwards.
    void SetCurrent(const HandConfiguration* config, bool isOverride);
    void SetupController();
    void OnHardwareChanged(SDK_PlayStationVRInput::Controller type);

    void SetUIOverride() { SetCurrent(&_config.at(_overrideUIIndex), true); }
    void ClearOverride();

    /// Teleporting counts as movement.
    void SetMovementEnable(bool movementEnable, bool turnEnable);

    void Check() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override { PlayerRig::StopSwitchingWithSetup(*this); }

private:
    const HandConfiguration* FirstWith(bool HandConfiguration::*flag) const;
    void Record(const HandConfiguration& config, bool isOverride);
    void AddDebugEntry();
    void ChooseNextScheme();

    static inline PerRun<Ref<SwitchHandAliases>> _instance;

    std::vector<HandConfiguration> _config;
    int _overrideUIIndex = 7;

    const HandConfiguration* _current = nullptr;
    const HandConfiguration* _currentOverride = nullptr;
    int _currentIndex = 0;
    int _currentOverrideIndex = 0;
    bool _movementEnable = true;
    bool _turnEnable = true;
    ControllerType _currentControllerType = ControllerType::Undefined;
    DebugParameterFunction _debugEntry;
};

}
