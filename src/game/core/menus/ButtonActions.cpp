/*
 * Turns clicks on a title menu's buttons into actions: the base class hooks itself to its button
 * on the first frame, and a click then reaches the subclass's `Act`. Apart from quitting, the
 * actions go through the current `MenuSequence` and do nothing while there is none. A game can be
 * started at once, or its scene can be stored for a button on a later screen to start.
 */
#include "game/core/menus/ButtonActions.h"

#include "engine/Engine.h"
#include "engine/ui/controls/Button.h"
#include "game/core/GlobalsManager.h"
#include "game/core/menus/MenuSequence.h"
#include "game/core/save/SaveManager.h"

namespace qel {

void ButtonAction::OnFirstFrame()
{
    _button = GetComponent<Button>();
    // Without a button the component logs an error and stays idle, as nothing else calls `Act`.
    if (_button)
        _button->clicked.Add(this, &ButtonAction::Clicked);
    else
        Log::Error("{0} has no button to act on", name());
}

void ButtonActionChangeScreen::Describe(TypeBuilder<ButtonActionChangeScreen>& type)
{
    type.Field("_screenName", &ButtonActionChangeScreen::_screenName)
        .Field("_backwards", &ButtonActionChangeScreen::_backwards);
}

void ButtonActionChangeScreen::Act()
{
    if (MenuSequence* menu = MenuSequence::instance())
        menu->ChangeScreen(_screenName, _backwards);
}

void ButtonActionLoadSavedGame::Act()
{
    if (MenuSequence* menu = MenuSequence::instance(); menu && button()->isInteractable())
        menu->ContinueGame();
}

void ButtonActionQuitApplication::Act()
{
    Engine::Get().RequestQuit();
}

void ButtonActionShowSettings::Act()
{
    if (MenuSequence* menu = MenuSequence::instance())
        menu->ShowSettings();
}

void ButtonActionStartGame::Describe(TypeBuilder<ButtonActionStartGame>& type)
{
    using T = ButtonActionStartGame;
    type.Field("_mode", &T::_mode)
        .Field("_sceneName", &T::_sceneName)
        .Field("_checkpointName", &T::_checkpointName)
        .Field("_screenName", &T::_screenName)
        .Field("_arcadeMode", &T::_arcadeMode);
}

void ButtonActionStartGame::Act()
{
    MenuSequence* menu = MenuSequence::instance();
    if (!menu)
        return;
    switch (_mode) {
    case Mode::SwitchScenesImmediately:
        // A start that the menu drops, as it is busy, must not leave an arcade run waiting for the next one.
        if (_arcadeMode && !menu->isBusy())
            GlobalsManager::SetArcadeMode(true);
        return menu->StartGame(_sceneName, _checkpointName);
    case Mode::StoreSceneAndChangeScreenIfSaveExists:
        // A missing save manager counts as no saved game, so the game starts without asking.
        if (const SaveManager* saves = GlobalsManager::FindSaveManager(); saves && saves->GetSaveState()) {
            // Stored before the screen changes, so that a button there in the mode
            // `SwitchToStoredScene` finds it.
            menu->SetStoredScene(_sceneName, _checkpointName);
            return menu->ChangeScreen(_screenName, false);
        }
        return menu->StartGame(_sceneName, _checkpointName);
    // Starts what another button has stored; this button's own scene and checkpoint names are not
    // used.
    case Mode::SwitchToStoredScene: return menu->StartStoredScene();
    }
}

}
