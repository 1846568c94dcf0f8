#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "toolkit/rig/ControllerEvents.h"

#include <functional>

namespace qel {

class CanvasGroup;
class OptionToggle;
class TransformFollower;

/// The menu that the left controller's menu button, or a loss of focus, brings up in front of the player: a main
/// page and a page of settings. While it shows, the game is paused and the player is held where they stood.
/// The title scene borrows its settings page as a panel of its own.
class PauseMenuManager final : public Component {
public:
    using SettingsClosedCallback = std::function<void()>;

    static void Describe(TypeBuilder<PauseMenuManager>& type);

    /// True while the menu is on screen. The game may also be paused without it, just after a quit to the title.
    static bool isPaused() { return *_menuOnScreen; }

    /// Blocked for two frames after the last write of false, which also closes the menu. Writing true does nothing.
    bool enablePauseMenuKey() const { return _blockPauseMenu == 0; }
    void setEnablePauseMenuKey(bool enable);

    static void PauseGame();
    static void UnPauseGame();

    void ShowPauseMenu(bool pause, bool showOverlay);
    void HidePauseMenu(bool unpause);

    // The buttons'
    void ResumeGame();
    void SettingsButton();
    void SaveSettings();
    void BackToMainMenu();
    void QuitToMainMenu();

    /// Shows the settings page alone, fixed at `location`, without pausing. `callback` runs once when it is closed.
    void ShowStaticSettingsMenu(const Transform& location, SettingsClosedCallback callback);

    /// Where the player is put back to when focus returns. With focus the menu follows the head itself.
    static void SetPausePlayerPosition(Vec3 position);
    static void SetLayerRecursively(Object& object, int layer);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TogglePauseObjects(bool set);
    void StartReleased(const ControllerEvent& event);
    void FocusLost();
    void FocusGained();
    void InputFocusChanged();
    void SubscribeLeftHand(Object* hand);
    void HideToolbelt();

    /// The rows of the settings page that show, whether the page itself does or not.
    std::vector<OptionToggle*> ShownRows() const;
    bool isViewClear() const;

    static inline PerRun<bool> _paused;
    static inline PerRun<float> m_prePauseVolume{1.f};
    static inline PerRun<bool> _oculusFocus{true};
    static inline PerRun<bool> _oculusResumed;
    static inline PerRun<Vec3> _pausePlayerPosition;
    static inline PerRun<bool> _menuOnScreen;

    Ref<TransformFollower> _followComponent;  ///< Its own object's unless it is given one.
    Ref<Object> m_pauseMenuStage;             ///< Put at the headset while the menu holds the player.
    Ref<CanvasGroup> _backgroundCanvasGroup;
    Ref<CanvasGroup> MenuCanvasGroup;
    Ref<CanvasGroup> SettingsCanvasGroup;
    Ref<Object> _menuRoot;  ///< What is drawn of the menu.

    Ref<CanvasGroup> currentMenu;
    int _blockPauseMenu = 0;  ///< Frames.
    bool _returnToMainMenu = true;
    SettingsClosedCallback _settingsClosedCallback;
    bool _steamVRSubscribed = false;
    bool _steamVRFocus = true;
    bool _needsHolsterDisable = false;
    bool _showOverlay = true;
    int _restoreCount = 0;  ///< Frames.
    Ref<Object> _leftHand;
    Ref<ControllerEvents> _leftEvents;
    bool _controllerEventAssignedLeft = false;
    bool _focusSubscribed = false;
};

/// Keeps the pause menu closed while it is enabled, and for two frames after.
class PauseMenuBlocker final : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { _pauseMenuManager = nullptr; }

private:
    Ref<PauseMenuManager> _pauseMenuManager;
};

}
