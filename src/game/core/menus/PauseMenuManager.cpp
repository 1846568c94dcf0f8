/*
 * Opens and closes the pause menu, and stops and restarts game time, sound and video along with
 * it. The button handler, the loss of focus and the title scene all open it through ShowPauseMenu,
 * and currentMenu records which page is up so that hiding acts on the right one. OnFrame counts
 * down the key block, records where the player stands and puts them back there while needed. Being
 * paused and being on screen are separate flags, so the menu can go away while the game stays
 * stopped.
 */
#include "game/core/menus/PauseMenuManager.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/xr/Rig.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/menus/OptionToggle.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/hands/HandController.h"
#include "game/text/dialogue/Subtitles.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/rig/TransformFollower.h"

namespace qel {
namespace {

constexpr int kBlockFrames = 2;
constexpr int kRestoreFrames = 10;
// Until Time::now() passes this, a loss of focus does not open the menu. If focus is still away by
// then, it opens.
constexpr double kSecondsBeforeFocusPause = 10;

bool IsPcSetUp()
{
    return Rig::Get().setUpName() == kPcSetUp;
}

void SetToolbeltActive(bool enable)
{
    if (HolsterInventory* holster = HolsterInventory::instance())
        holster->SetActive(enable);
}

void PutPlayerBack(Vec3 position)
{
    StageCheckpoint::MovePlayerToPosition(position, Quat(), false, false);
}

// The three are changed together so that a page that does not show takes no input either. A null
// page is skipped.
void ShowPage(CanvasGroup* page, bool show)
{
    if (!page)
        return;
    page->object().SetActive(show);
    page->alpha = show ? 1.f : 0.f;
    page->interactable = show;
}

}

void PauseMenuManager::Describe(TypeBuilder<PauseMenuManager>& type)
{
    using T = PauseMenuManager;
    type.Field("_followComponent", &T::_followComponent)
        .Field("m_pauseMenuStage", &T::m_pauseMenuStage)
        .Field("_backgroundCanvasGroup", &T::_backgroundCanvasGroup)
        .Field("MenuCanvasGroup", &T::MenuCanvasGroup)
        .Field("SettingsCanvasGroup", &T::SettingsCanvasGroup)
        .Field("_menuRoot", &T::_menuRoot)
        .Operation("ResumeGame", &T::ResumeGame)
        .Operation("SettingsButton", &T::SettingsButton)
        .Operation("SaveSettings", &T::SaveSettings)
        .Operation("BackToMainMenu", &T::BackToMainMenu)
        .Operation("QuitToMainMenu", &T::QuitToMainMenu);
}

void PauseMenuManager::setEnablePauseMenuKey(bool enable)
{
    if (enable)
        return;
    // PauseMenuBlocker writes false every frame: its first write closes the menu, and later ones
    // only renew the count. A menu opened while the key is blocked stays on screen.
    if (*_menuOnScreen && _blockPauseMenu == 0)
        HidePauseMenu(true);
    _blockPauseMenu = kBlockFrames;
}

void PauseMenuManager::PauseGame()
{
    // A second pause must stop here: it would store the already muted volume 0 as the one to
    // return to, and the game would stay silent after resuming.
    if (std::exchange(*_paused, true))
        return;
    SoundEffectSystem::PauseAll();
    Time::setScale(0);
    *m_prePauseVolume = Audio::volume();
    Audio::setVolume(0);
    VaskVideoPlayer::PauseAll();
    if (auto* subtitles = FindComponent<Subtitles>())
        subtitles->SetHidden(true);
}

void PauseMenuManager::UnPauseGame()
{
    // A menu shown without pausing also ends up here, and must not touch the time scale or the
    // volume.
    if (!std::exchange(*_paused, false))
        return;
    Time::setScale(1);
    SoundEffectSystem::ResumeAll();
    Audio::setVolume(*m_prePauseVolume);
    VaskVideoPlayer::ResumeAll();
    if (auto* subtitles = FindComponent<Subtitles>())
        subtitles->SetHidden(false);
}

void PauseMenuManager::OnFirstFrame()
{
    if (!_followComponent)
        _followComponent = GetComponent<TransformFollower>();
    Rig::Get().focusLost.Add(this, &PauseMenuManager::FocusLost);
    Rig::Get().focusGained.Add(this, &PauseMenuManager::FocusGained);
    _focusSubscribed = true;
    SubscribeLeftHand(PlayerRig::handObject(Hand::Left));
}

void PauseMenuManager::OnDestroy()
{
    if (_steamVRSubscribed || _focusSubscribed) {
        Rig::Get().focusLost.RemoveAll(this);
        Rig::Get().focusGained.RemoveAll(this);
    }
    // The events belong to the hand's object, which may outlive this menu, so handlers bound to
    // this menu have to go.
    if (_leftEvents)
        _leftEvents->RemoveHandlersOf(this);
}

void PauseMenuManager::FocusLost()
{
    Log::Info("Focus lost!");
    *_oculusFocus = false;
    InputFocusChanged();
}

void PauseMenuManager::FocusGained()
{
    // Comes before the early return, so _steamVRFocus is refreshed even when focus was not
    // recorded as lost.
    InputFocusChanged();
    if (*_oculusFocus)
        return;
    Log::Info("Focus gained!");
    *_oculusFocus = true;
    *_oculusResumed = true;
}

void PauseMenuManager::InputFocusChanged()
{
    // Until OnFrame sets the flag on a PC set-up, _steamVRFocus keeps its initial true, and
    // HideToolbelt acts at once.
    if (_steamVRSubscribed)
        _steamVRFocus = Rig::Get().hasFocus();
}

void PauseMenuManager::OnFrame()
{
    if (_blockPauseMenu > 0)
        --_blockPauseMenu;

    // A grab held across the loss of focus is dropped.
    if (*_oculusResumed) {
        for (const Hand hand : kHands)
            if (InteractGrab* grab = InteractGrab::Of(hand)) {
                grab->setEnabled(false);
                grab->setEnabled(true);
            }
        // For this many frames the player is put back where they stood.
        _restoreCount = kRestoreFrames;
        *_oculusResumed = false;
    }
    if (_restoreCount > 0) {
        PutPlayerBack(*_pausePlayerPosition);
        --_restoreCount;
    }

    // The recorded place is the floor under the head: a headset at (1, 1.7, 3) over a play area at
    // height 0 gives (1, 0, 3). Recording stops without focus, while the menu shows and while the
    // player is being put back, or the position to return to would be overwritten.
    if (*_menuOnScreen) {
        if (_showOverlay)
            PutPlayerBack(*_pausePlayerPosition);
    } else if (*_oculusFocus && _restoreCount == 0 && PlayerRig::loaded()) {
        *_pausePlayerPosition = {PlayerRig::headset()->position().x, PlayerRig::playArea()->position().y,
                                 PlayerRig::headset()->position().z};
    }

    // Does what HideToolbelt had to put off for lack of focus.
    if (_needsHolsterDisable && _steamVRFocus) {
        SetToolbeltActive(false);
        _needsHolsterDisable = false;
    }
    if (IsPcSetUp() && !_steamVRSubscribed) {
        _steamVRSubscribed = true;
        InputFocusChanged();
    }

    // The hand's object may appear late or be replaced, so it is compared every frame. While there
    // is none, the old subscription is kept.
    if (Object* hand = PlayerRig::handObject(Hand::Left); hand && hand != _leftHand.get())
        SubscribeLeftHand(hand);

    // Tested every frame, not just when focus goes, so the menu still opens once a fade ends or
    // the key block runs out.
    if (!*_oculusFocus && Time::now() > kSecondsBeforeFocusPause && enablePauseMenuKey() && isViewClear() &&
        !*_menuOnScreen)
        ShowPauseMenu(true, true);
}

void PauseMenuManager::SubscribeLeftHand(Object* hand)
{
    if (_leftEvents)
        _leftEvents->RemoveHandlersOf(this);
    _leftEvents = nullptr;
    _controllerEventAssignedLeft = false;
    // Recorded even if the hand has no ControllerEvents, so OnFrame does not subscribe to the same
    // object again each frame.
    _leftHand = hand;

    auto* events = hand ? hand->GetComponent<ControllerEvents>() : nullptr;
    if (!events)
        return;
    _leftEvents = events;
    events->released(ButtonAlias::StartMenu).Add(this, &PauseMenuManager::StartReleased);
    if (IsPcSetUp())
        events->released(ButtonAlias::ButtonOne).Add(this, &PauseMenuManager::StartReleased);
    _controllerEventAssignedLeft = true;
}

bool PauseMenuManager::isViewClear() const
{
    // Without a FadeSystem the view counts as not clear. A fade that has finished on an opaque
    // colour does not count as clear either.
    const FadeSystem* fades = FadeSystem::instance();
    return fades && !fades->isFading() && fades->GetCurrentTargetColour().a == 0;
}

void PauseMenuManager::StartReleased(const ControllerEvent& /*event*/)
{
    // Unlike the focus check in OnFrame, the button also works where there is no FadeSystem.
    const FadeSystem* fades = FadeSystem::instance();
    if (!enablePauseMenuKey() || (fades && !isViewClear()))
        return;
    if (!*_menuOnScreen)
        return ShowPauseMenu(true, true);

    // Closing from the settings page saves it. The page is already hidden when SaveSettings runs,
    // which ShownRows allows for.
    const bool wasOnSettings = currentMenu && currentMenu == SettingsCanvasGroup;
    HidePauseMenu(true);
    if (wasOnSettings)
        SaveSettings();
}

void PauseMenuManager::HideToolbelt()
{
    if (_steamVRFocus)
        SetToolbeltActive(false);
    else
        _needsHolsterDisable = true;
}

// Opens on the main page whichever page was up last. If the menu is already on screen, nothing
// changes, not even the pause.
void PauseMenuManager::ShowPauseMenu(bool pause, bool showOverlay)
{
    if (*_menuOnScreen)
        return;
    HideToolbelt();
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->SetUIOverride();

    // It opens straight in front of the player, and then stays still while they look about it.
    if (_followComponent && _followComponent->isEnabled()) {
        // Only the heading is taken: a head turned 90 degrees and tilted 30 down gives (0, 90, 0),
        // so the menu stands upright.
        if (const Transform* head = PlayerRig::headset())
            transform().setRotation(Euler(0, head->eulerAngles().y, 0));
        _followComponent->setEnabled(false);
        _followComponent->setEnabled(true);
    }
    if (_menuRoot)
        _menuRoot->SetActive(true);
    if (_backgroundCanvasGroup)
        _backgroundCanvasGroup->alpha = 1;
    HandController::SetHandsVisiblePause(true);
    ShowPage(MenuCanvasGroup.get(), true);

    *_menuOnScreen = true;
    _showOverlay = showOverlay;
    if (showOverlay && m_pauseMenuStage) {
        if (const Transform* head = PlayerRig::headset())
            m_pauseMenuStage->transform().setPosition(head->position());
        m_pauseMenuStage->SetActive(true);
    }
    currentMenu = MenuCanvasGroup;

    if (pause && enablePauseMenuKey())
        PauseGame();
}

// With `unpause` false, time stays stopped if it was, and the hands keep their UI override.
// Quitting and closing the title scene's panel both use that.
void PauseMenuManager::HidePauseMenu(bool unpause)
{
    if (!*_menuOnScreen)
        return;
    SetToolbeltActive(true);
    HandController::SetHandsVisiblePause(false);
    TogglePauseObjects(false);
    if (unpause) {
        UnPauseGame();
        if (SwitchHandAliases* hands = SwitchHandAliases::instance())
            hands->ClearOverride();
    }
}

void PauseMenuManager::TogglePauseObjects(bool set)
{
    if (_menuRoot)
        _menuRoot->SetActive(set);
    if (_backgroundCanvasGroup)
        _backgroundCanvasGroup->alpha = set ? 1.f : 0.f;
    // Only the page in currentMenu is switched, so whatever changes the page must update
    // currentMenu too, or the old page stays active.
    ShowPage(currentMenu.get(), set);
    *_menuOnScreen = set;
    if (m_pauseMenuStage)
        m_pauseMenuStage->SetActive(set);
}

void PauseMenuManager::ResumeGame()
{
    // Done here as well because HidePauseMenu returns early, without clearing the override, when
    // no menu is on screen.
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->ClearOverride();
    if (_backgroundCanvasGroup)
        _backgroundCanvasGroup->alpha = 0;
    ShowPage(MenuCanvasGroup.get(), false);
    HidePauseMenu(true);
    if (m_pauseMenuStage)
        m_pauseMenuStage->SetActive(false);
}

void PauseMenuManager::SettingsButton()
{
    ShowPage(MenuCanvasGroup.get(), false);
    ShowPage(SettingsCanvasGroup.get(), true);
    currentMenu = SettingsCanvasGroup;
}

// Walks from each row up to the page and stops there, so a row inside a switched-off group is left
// out. Without a settings page the list is empty.
std::vector<OptionToggle*> PauseMenuManager::ShownRows() const
{
    std::vector<OptionToggle*> rows;
    if (!SettingsCanvasGroup)
        return rows;

    // The page itself may already be hidden: a row counts if nothing between it and the page is switched off.
    const Object& page = SettingsCanvasGroup->object();
    for (OptionToggle* row : page.GetComponentsInChildren<OptionToggle>(Inactive::Include)) {
        bool shows = row->isEnabled();
        for (const Object* above = &row->object(); shows && above != &page; above = above->parent())
            shows = above->isActiveSelf();
        if (shows)
            rows.push_back(row);
    }
    return rows;
}

void PauseMenuManager::SaveSettings()
{
    const std::vector<OptionToggle*> rows = ShownRows();
    // Only the last row asks for the save itself: three rows pass false, false, true. With no rows
    // shown, nothing is saved.
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index]->SaveValue(index + 1 == rows.size());
    BackToMainMenu();
}

// Closes the settings page in two ways: as the title scene's panel it hides the whole menu,
// otherwise it goes back to the main page.
void PauseMenuManager::BackToMainMenu()
{
    if (_followComponent)
        _followComponent->setEnabled(true);
    // The callback is taken out of the field before it runs, so closing again cannot run it twice.
    if (SettingsClosedCallback callback = std::exchange(_settingsClosedCallback, nullptr))
        callback();

    // Undoes what ShowStaticSettingsMenu set up: the flag and the layer. Passing false keeps the
    // hands' UI override, which MenuSequence sets on entry and clears on exit.
    if (!_returnToMainMenu) {
        _returnToMainMenu = true;
        if (_menuRoot)
            SetLayerRecursively(*_menuRoot, LayerNamed("PostRenderUI"));
        HidePauseMenu(false);
        return;
    }
    ShowPage(currentMenu.get(), false);
    ShowPage(MenuCanvasGroup.get(), true);
    currentMenu = MenuCanvasGroup;
    // Puts rows back to their saved values, which drops steps that were not saved. After
    // SaveSettings it reads back what was just stored.
    for (OptionToggle* row : ShownRows())
        row->ReloadSavedValue();
}

void PauseMenuManager::QuitToMainMenu()
{
    ShowPage(currentMenu.get(), false);
    // The game stays paused until the title scene has loaded.
    HidePauseMenu(false);
    StageCheckpoint::JumpToSceneWithCheckpoint("FrontEnd", "Start", true);
}

void PauseMenuManager::ShowStaticSettingsMenu(const Transform& location, SettingsClosedCallback callback)
{
    if (_menuRoot)
        SetLayerRecursively(*_menuRoot, LayerNamed("UI"));
    // The order matters here. ShowPauseMenu opens the main page and turns the menu towards the
    // head, so the settings page and the fixed pose have to come after it. The follower is
    // switched off before the pose is set so that it does not pull the panel away from `location`.
    ShowPauseMenu(false, false);
    SettingsButton();
    if (_followComponent)
        _followComponent->setEnabled(false);
    transform().setPose(location.pose());
    _settingsClosedCallback = std::move(callback);
    _returnToMainMenu = false;
}

void PauseMenuManager::SetPausePlayerPosition(Vec3 position)
{
    // Without focus OnFrame no longer records the position, so a move made in that time has to be
    // reported here, or the player would be put back to the old place.
    if (!*_oculusFocus)
        *_pausePlayerPosition = position;
}

void PauseMenuManager::SetLayerRecursively(Object& object, int layer)
{
    object.setLayer(layer);
    for (Object& child : object.children())
        SetLayerRecursively(child, layer);
}

void PauseMenuBlocker::OnEnable()
{
    // Blocks at once, without waiting for the first OnFrame.
    _pauseMenuManager = FindComponent<PauseMenuManager>();
    if (_pauseMenuManager)
        _pauseMenuManager->setEnablePauseMenuKey(false);
}

void PauseMenuBlocker::OnFrame()
{
    if (!_pauseMenuManager)
        _pauseMenuManager = FindComponent<PauseMenuManager>();
    // One write lasts two frames, so renewing it every frame keeps the count from reaching 0,
    // whichever of the two components runs first: it goes from 2 to 1 and back to 2.
    if (_pauseMenuManager)
        _pauseMenuManager->setEnablePauseMenuKey(false);
}

}
