#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "game/audio/SoundEffect.h"

#include <functional>

namespace qel {

class PlayableDirector;
class Rectangle;

/// Runs the title menu: its entry, named screens that slide in and out, and its exit before the game leaves the title.
/// One thing runs at a time, and a request made meanwhile is dropped.
class MenuSequence final : public Component {
public:
    struct MenuScreen {
        static void Describe(TypeBuilder<MenuScreen>& type);

        std::string _screenName;
        Ref<Rectangle> _root;
    };

    using Callback = std::function<void()>;

    static void Describe(TypeBuilder<MenuSequence>& type);

    /// The enabled menu. Empty while the settings screen stands in for it.
    static MenuSequence* instance() { return _instance->get(); }

    bool isBusy() const { return m_uiTransitionRoutine.isRunning(); }
    const MenuScreen* currentScreen() const { return _currentScreen; }

    /// A name that no screen has is ignored.
    void ChangeScreen(const std::string& screenName, bool backwards);
    void StartGame(std::string sceneName, std::string checkpointName);
    void ContinueGame();
    void ShowSettings();

    /// A new game's target, held while a screen asks whether to start it.
    void SetStoredScene(std::string sceneName, std::string checkpointName);
    void StartStoredScene() { StartGame(_storedSceneName, _storedCheckpointName); }

    void OnEnable() override { *_instance = this; }
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Routine MenuRoutine();
    Routine ScreenTransition(const MenuScreen* incoming, bool backwards, bool fromChangeScreen);
    Routine ExitRoutine(Callback callback);

    static inline PerRun<Ref<MenuSequence>> _instance;

    Ref<Rectangle> _rootActiveScreen;
    Ref<Rectangle> _rootPreviousScreen;
    Ref<Rectangle> _rootInactiveScreen;
    std::vector<MenuScreen> _screenList;
    Ref<PlayableDirector> _firstEnter;
    Ref<PlayableDirector> _leaveScene;
    Ref<PlayableDirector> _menuTransitionIn;
    Ref<PlayableDirector> _menuTransitionOut;
    Ref<Transform> _settingsLocation;
    SoundEffect _screenTransitionSoundName;

    const MenuScreen* _currentScreen = nullptr;
    std::string _storedSceneName;
    std::string _storedCheckpointName;
    RoutineHandle m_uiTransitionRoutine;
};

}
