#pragma once

#include "toolkit/rig/ControllerEvents.h"

namespace qel {

class Animator;
class Camera;
class DRELK_InteractTouch;
class HolsterInventory;
class InteractGrab;
class InterfacePointer;
class PauseMenuManager;

/// A visible hand. It keeps to its controller, closes with the grab button and is hidden while it holds something.
class HandController final : public Component {
public:
    static void Describe(TypeBuilder<HandController>& type);

    /// After whatever moves the play area.
    static constexpr HookOrder kHookOrder = HookOrder::Late;

    /// The game's switch for both hands.
    static void SetHandsVisible(bool enable);

    /// Shows both over the pause menu, whatever else would hide them.
    static void SetHandsVisiblePause(bool enable);

    void SetGameVisibleFlag(bool enable);
    void SetPauseVisibleFlag(bool enable);
    void SetVisible(bool visible);
    void UpdateVisibility() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { PlayerRig::StopSwitchingWithSetup(*this); }

private:
    static void ShowToolbelt(bool visible);
    /// True without a pause menu.
    static bool isPauseMenuKeyEnabled();

    void Acquire();
    void Subscribe(const Object& controller);
    void Unsubscribe();
    void SetPressure(float& pressure, float value);
    void SetInRange(bool inRange) const;

    static inline PerRun<Ref<HandController>> _leftHandController;
    static inline PerRun<Ref<HandController>> _rightHandController;

    Hand _hand = Hand::Left;
    Ref<Animator> _animator;
    Ref<Transform> _hideRoot;
    Ref<HolsterInventory> _holster;  ///< Shown and hidden with the hands.
    Ref<PauseMenuManager> _pauseMenuManager;
    std::string _interactionInRangeParameter = "InteractionInRange";
    std::string _grabAmountParameter = "GrabbyAmount";

    // Where the model lies from the controller, on each runtime.
    Vec3 _OculusPositionOffset;
    Vec3 _SteamVRPositionOffset;
    Vec3 _PSVRPositionOffset;

    int32_t _interactionInRangeHash = 0;
    int32_t _grabAmountHash = 0;
    Ref<Transform> _controller;
    Ref<ControllerEvents> _events;
    Ref<DRELK_InteractTouch> _interactTouch;
    Ref<InterfacePointer> _uiPointer;
    std::vector<Ref<InteractGrab>> _interactGrabs;
    ButtonType _grabButton = ButtonType::Grip;
    ButtonType _alternateGrabButton = ButtonType::Grip;
    float _grabButtonPressure = 0;
    float _alternateGrabButtonPressure = 0;
    bool _visible = true;
    bool _gameVisibleFlag = true;
    bool _pauseVisibleFlag = false;
    bool _controllerConnected = true;
    Ref<Camera> _postCamera;
};

}
