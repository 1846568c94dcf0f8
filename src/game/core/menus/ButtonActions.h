#pragma once

#include "engine/scene/Component.h"

// What a title menu's button does when it is clicked. Each sits beside its button.

namespace qel {

class Button;

/// Hooks `Act` to the button beside it.
class ButtonAction : public Component {
public:
    void OnFirstFrame() override;

protected:
    Button* button() const { return _button.get(); }
    virtual void Act() = 0;

private:
    void Clicked() { Act(); }

    Ref<Button> _button;
};

class ButtonActionChangeScreen final : public ButtonAction {
public:
    static void Describe(TypeBuilder<ButtonActionChangeScreen>& type);

private:
    void Act() override;

    std::string _screenName;
    bool _backwards = false;
};

/// Ignores clicks while its button cannot be used.
class ButtonActionLoadSavedGame final : public ButtonAction {
    void Act() override;
};

class ButtonActionQuitApplication final : public ButtonAction {
    void Act() override;
};

class ButtonActionShowSettings final : public ButtonAction {
    void Act() override;
};

class ButtonActionStartGame final : public ButtonAction {
public:
    enum class Mode {
        SwitchScenesImmediately = 0,
        /// Where there is a saved game, asks first on the screen `_screenName`.
        StoreSceneAndChangeScreenIfSaveExists = 1,
        SwitchToStoredScene = 2,
    };

    static void Describe(TypeBuilder<ButtonActionStartGame>& type);

private:
    void Act() override;

    Mode _mode = Mode::SwitchScenesImmediately;
    std::string _sceneName;
    std::string _checkpointName;
    std::string _screenName;
    bool _arcadeMode = false;
};

}
