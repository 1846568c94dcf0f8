/*
 * Runs the title menu as coroutines that share one handle, m_uiTransitionRoutine, which isBusy()
 * reads so that requests never overlap. MenuRoutine plays the entry and brings in the first
 * screen, ChangeScreen swaps screens through ScreenTransition, and ExitRoutine takes the last
 * screen out before a callback loads the next scene. Screens are swapped by moving their roots
 * between an active, a previous and an inactive parent while two timelines play. The routine that
 * was started, not one nested in it, clears the handle as its last step.
 */
#include "game/core/menus/MenuSequence.h"

#include "engine/scene/Scenes.h"
#include "engine/timeline/PlayThrough.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Rectangle.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/core/state/GameState.h"
#include "game/player/SwitchHandAliases.h"

namespace qel {
namespace {

void SetPauseMenuEnabled(bool enable)
{
    if (PauseMenuManager* menu = FindComponent<PauseMenuManager>())
        menu->setEnablePauseMenuKey(enable);
}

// The object is switched on first because ScreenTransition leaves the outgoing timeline's object
// off after each run.
void Restart(PlayableDirector& director)
{
    director.object().SetActive(true);
    director.Stop();
    director.setTime(0);
    director.Play();
    director.Evaluate();
}

// A missing director counts as finished, so an unset field cannot keep ScreenTransition waiting.
bool HasReachedEnd(const Ref<PlayableDirector>& director)
{
    return !director || director->time() >= director->duration();
}

}

void MenuSequence::MenuScreen::Describe(TypeBuilder<MenuScreen>& type)
{
    type.Field("_screenName", &MenuScreen::_screenName).Field("_root", &MenuScreen::_root);
}

void MenuSequence::Describe(TypeBuilder<MenuSequence>& type)
{
    using T = MenuSequence;
    type.Field("_rootActiveScreen", &T::_rootActiveScreen)
        .Field("_rootPreviousScreen", &T::_rootPreviousScreen)
        .Field("_rootInactiveScreen", &T::_rootInactiveScreen)
        .Field("_screenList", &T::_screenList)
        .Field("_firstEnter", &T::_firstEnter)
        .Field("_leaveScene", &T::_leaveScene)
        .Field("_menuTransitionIn", &T::_menuTransitionIn)
        .Field("_menuTransitionOut", &T::_menuTransitionOut)
        .Field("_settingsLocation", &T::_settingsLocation)
        .Field("_screenTransitionSoundName", &T::_screenTransitionSoundName);
}

void MenuSequence::OnFirstFrame()
{
    if (!isBusy())
        m_uiTransitionRoutine = StartRoutine(MenuRoutine());
}

// Clears the shared pointer only if it still names this menu, so another one enabled in the
// meantime stays registered.
void MenuSequence::OnDisable()
{
    if (*_instance == this)
        *_instance = nullptr;
}

Routine MenuSequence::MenuRoutine()
{
    SetPauseMenuEnabled(false);
    Routine enter = PlayThrough(_firstEnter);
    co_await enter;
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->SetUIOverride();
    // With no screens the timelines still play, with nothing moved in. The last argument is false
    // because this routine is still running and clears the handle itself.
    Routine first = ScreenTransition(_screenList.empty() ? nullptr : &_screenList.front(), false, false);
    co_await first;
    m_uiTransitionRoutine = {};
}

// Going from A to B puts B under the active root and A under the previous one. The next change, to
// C, first moves A on to the inactive root and then B to the previous one. A null `incoming` takes
// the current screen out without a successor, as ExitRoutine does.
Routine MenuSequence::ScreenTransition(const MenuScreen* incoming, bool backwards, bool fromChangeScreen)
{
    if (incoming && incoming->_root && _rootActiveScreen) {
        Transform& root = incoming->_root->transform();
        root.SetParent(&_rootActiveScreen->transform(), Keep::LocalPose);
        root.setLocalPosition({});
        _screenTransitionSoundName.Play(transform());
    }
    // Rewinding comes before the wait below: the incoming timeline is left at its end by the last
    // run, and would otherwise count as finished at once.
    for (const Ref<PlayableDirector>& director : {_menuTransitionOut, _menuTransitionIn})
        if (director)
            Restart(*director);

    const MenuScreen* outgoing = _currentScreen;
    if (outgoing && _rootPreviousScreen && _rootInactiveScreen) {
        Object& previous = _rootPreviousScreen->object();
        // Counts down because each move takes a child away from `previous`; counting up, the
        // second of two children would slide to index 0 and be skipped. The loop also has to run
        // before the outgoing screen arrives there, or that screen would be swept away with the
        // rest.
        for (int child = previous.childCount() - 1; child >= 0; --child)
            previous.child(child).transform().SetParent(&_rootInactiveScreen->transform(), Keep::LocalPose);
        if (outgoing->_root)
            outgoing->_root->transform().SetParent(&_rootPreviousScreen->transform(), Keep::LocalPose);
    }
    // currentScreen() therefore names the incoming screen while the timelines still play.
    _currentScreen = incoming;

    // Waits for the longer of the two: with 0.5 s out and 0.8 s in, it goes on after 0.8 s.
    while (!HasReachedEnd(_menuTransitionOut) || !HasReachedEnd(_menuTransitionIn))
        co_await EndOfFrame();

    if (_menuTransitionOut) {
        _menuTransitionOut->Stop();
        _menuTransitionOut->setTime(0);
        _menuTransitionOut->object().SetActive(false);
    }
    // Going back, the outgoing screen is put away now instead of staying under the previous root
    // until the next change.
    if (backwards && outgoing && outgoing->_root && _rootInactiveScreen)
        outgoing->_root->transform().SetParent(&_rootInactiveScreen->transform(), Keep::LocalPose);
    co_await NextFrame();
    // Nested in MenuRoutine or ExitRoutine the handle belongs to the outer routine, and clearing
    // it here would make the menu look idle too early.
    if (fromChangeScreen)
        m_uiTransitionRoutine = {};
}

Routine MenuSequence::ExitRoutine(Callback callback)
{
    Routine out = ScreenTransition(nullptr, false, false);
    co_await out;
    Routine leave = PlayThrough(_leaveScene);
    co_await leave;
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->ClearOverride();
    SetPauseMenuEnabled(true);
    // The handle is still set here, so a second start request is refused while the callback runs.
    // The callback must not be empty, since calling an empty std::function throws.
    callback();
    co_await NextFrame();
    m_uiTransitionRoutine = {};
}

void MenuSequence::ChangeScreen(const std::string& screenName, bool backwards)
{
    const auto screen =
        std::ranges::find_if(_screenList, [&](const MenuScreen& entry) { return entry._screenName == screenName; });
    if (screen == _screenList.end() || isBusy())
        return;
    // The routine and _currentScreen keep this pointer into _screenList, so the list must not grow
    // or shrink once the menu runs. Where two screens share a name, the first is taken.
    m_uiTransitionRoutine = StartRoutine(ScreenTransition(&*screen, backwards, true));
}

void MenuSequence::StartGame(std::string sceneName, std::string checkpointName)
{
    if (isBusy())
        return;
    // The names are moved into the callback because it runs only after the exit timelines, long
    // after this call has returned.
    m_uiTransitionRoutine =
        StartRoutine(ExitRoutine([sceneName = std::move(sceneName), checkpointName = std::move(checkpointName)] {
            StageCheckpoint::JumpToSceneWithCheckpoint(sceneName, checkpointName, true);
        }));
}

void MenuSequence::ContinueGame()
{
    if (isBusy())
        return;
    m_uiTransitionRoutine = StartRoutine(ExitRoutine(&GameState::LoadSavedGame));
}

void MenuSequence::ShowSettings()
{
    if (isBusy())
        return;
    auto* pauseMenu = FindComponent<PauseMenuManager>();
    // Checked before the menu is switched off, since only the settings' closing callback switches
    // it on again.
    if (!pauseMenu || !_settingsLocation) {
        Log::Error("{0} has no pause menu or no \"_settingsLocation\" to show the settings", name());
        return;
    }
    // Holds a Ref instead of `this`, so the callback does nothing if the menu is gone by the time
    // the settings close.
    pauseMenu->ShowStaticSettingsMenu(*_settingsLocation, [menu = Ref<Object>(&object())] {
        if (menu)
            menu->SetActive(true);
    });
    object().SetActive(false);
}

void MenuSequence::SetStoredScene(std::string sceneName, std::string checkpointName)
{
    _storedSceneName = std::move(sceneName);
    _storedCheckpointName = std::move(checkpointName);
}

}
