/*
 * Brings the player and the level to a checkpoint, in this scene or another. A jump by scene name
 * goes through the loader: the callback from HandOver leaves the checkpoint's name and options in
 * shared state, and the checkpoint of that name takes them up in its OnFirstFrame.
 * JumpToCheckpoint goes the same way by loading the current scene again, while jumps to start
 * points need no load. They all end in Restore, which places the player, sets up the level and the
 * belt, and after that records the checkpoint and calls back.
 */
#include "game/core/checkpoints/StageCheckpoint.h"

#include "engine/physics/RigidBody.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/xr/Rig.h"
#include "game/audio/music/MusicSystem.h"
#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/TimeZoneRoot.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/state/GameState.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterPanel.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/portals/PortalSwitcher.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "game/player/SwitchHandAliases.h"
#include "game/player/VaskBodyPhysics.h"
#include "game/player/hands/HandController.h"
#include "game/scripting/TimelineHelper.h"
#include "game/scripting/state/CheckpointAsset.h"

namespace qel {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kSnapshotSecondsOnJump = 0.1f;

// A jump through a load cannot do without the loader, whereas the fade, music and belt systems may
// be absent.
LoadGameScene& Loader()
{
    return *Ref(LoadGameScene::instance());
}

// The list is complete before a jump begins, since a jump may switch objects on or off.
std::vector<Ref<StageCheckpoint>> StartPoints()
{
    std::vector<Ref<StageCheckpoint>> points;
    for (StageCheckpoint* checkpoint : FindComponents<StageCheckpoint>())
        if (checkpoint->startPoint())
            points.emplace_back(checkpoint);
    return points;
}

void ClearGameState()
{
    if (GameState* state = GameState::instance())
        state->Clear();
}

void UnlockMovement()
{
    if (SwitchHandAliases* hands = SwitchHandAliases::instance())
        hands->SetMovementEnable(true, true);
}

void FillToolbelt(std::span<const TemplatePtr> items)
{
    using enum HolsterInventory::HolsterSide;
    HolsterInventory* belt = HolsterInventory::instance();
    if (belt)
        belt->Reset();
    // The first item goes to the right holster and the second to the left. Further items, or all
    // of them when there is no belt, are still made but not holstered.
    for (size_t i = 0; i < items.size(); ++i)
        if (Object& item = Instantiate(items[i]); belt && i < 2)
            belt->HolsterObject(item.transform(), i == 0 ? Right : Left);
}

void Seek(const StageCheckpoint::TimelineSeek& seek)
{
    // Playing it once makes its clips known.
    PlayableDirector& director = *seek._timeline;
    director.Play();
    director.Stop();
    if (seek._enableComponent)
        director.setEnabled(true);
    if (!seek._checkpointName.empty())
        director.object().GetOrAddComponent<TimelineHelper>().JumpToCheckpoint(seek._checkpointName);
    director.Play();
    director.Evaluate();
}

std::string ToText(Vec3 v)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

}

void StageCheckpoint::TimelineSeek::Describe(TypeBuilder<TimelineSeek>& type)
{
    type.Field("_timeline", &TimelineSeek::_timeline)
        .Field("_checkpointName", &TimelineSeek::_checkpointName)
        .Field("_enableComponent", &TimelineSeek::_enableComponent);
}

void StageCheckpoint::ObjectState::Describe(TypeBuilder<ObjectState>& type)
{
    type.Field("_object", &ObjectState::_object).Field("_active", &ObjectState::_active);
}

void StageCheckpoint::Describe(TypeBuilder<StageCheckpoint>& type)
{
    using T = StageCheckpoint;
    // Check quotes some of these names in its messages, so the two must change together.
    type.Field("_timelineSeek", &T::_timelineSeek)
        .Field("_objectState", &T::_objectState)
        .Field("_activeTimeZone", &T::_activeTimeZone)
        .Field("_playerLocation", &T::_playerLocation)
        .Field("_playerAlign", &T::_playerAlign)
        .Field("_stateChange", &T::_stateChange)
        .Field("_stateChangeOverrideSaveData", &T::_stateChangeOverrideSaveData)
        .Field("_holsterObject", &T::_holsterObject)
        .Field("_fadeInAutomatically", &T::_fadeInAutomatically)
        .Field("_fadeColour", &T::_fadeColour)
        .Field("_startPoint", &T::_startPoint)
        .Field("_canSaveState", &T::_canSaveState)
        .Field("_featureUnlock", &T::_featureUnlock)
        .Field("_audioMixerSnapshot", &T::_audioMixerSnapshot)
        .Field("_audioMixerTransitionTime", &T::_audioMixerTransitionTime)
        .Field("m_unlockMovementOnJump", &T::m_unlockMovementOnJump);
}

void StageCheckpoint::Check() const
{
    if (!_playerLocation)
        throw ContentError("a checkpoint needs a \"_playerLocation\"");
    for (const TimelineSeek& seek : _timelineSeek) {
        if (!seek._timeline)
            throw ContentError("each \"_timelineSeek\" needs a \"_timeline\"");
        // An empty name is allowed: Seek then plays the timeline without moving it to a
        // checkpoint.
        if (!seek._checkpointName.empty())
            CheckpointAsset::CheckExists(*seek._timeline, seek._checkpointName);
    }
}

void StageCheckpoint::OnFirstFrame()
{
    // The first checkpoint of that name clears the flag, so another of the same name does not jump
    // as well.
    if (*_needsJump && name() == *_sceneLoadCheckpointName) {
        *_needsJump = false;
        // The scene has just been loaded, hence false; true would load it again and come back here
        // without end.
        StartRoutine(JumpAtFrameEnd(false));
    }

    const auto entry = [this](bool clicked, std::string& label, std::string& value) {
        if (clicked)
            JumpToCheckpoint(true);
        label = "Checkpoint";
        value = name();
    };
    _func = DebugParameterPanel::CreateDebugParameter({this, entry});
}

void StageCheckpoint::OnFrame()
{
    if (!*_autoJump)
        return;
    // The flag is cleared inside the loop, so while the scene has no start point the request stays
    // open for later frames. With several start points each is restored in turn, and the last one
    // has the final word.
    for (const Ref<StageCheckpoint>& start : StartPoints()) {
        Log::Info("Set autojump!");
        *_autoJump = false;
        start->Jump(false);
    }
}

void StageCheckpoint::OnDestroy()
{
    // The entry's callback holds this checkpoint, so it must go with it. Without a first frame
    // there is no entry.
    if (_func)
        DebugParameterPanel::DestroyDebugParameter(_func);
}

std::function<void()> StageCheckpoint::HandOver(std::string checkpoint, bool save, CheckpointLoadComplete complete)
{
    // Nothing shared changes until the loader runs this. The values are copied in, so the caller's
    // own may be gone by then.
    return [checkpoint = std::move(checkpoint), save, complete = std::move(complete)] {
        *_needsJump = true;
        *_sceneLoadCheckpointName = checkpoint;
        *_saveAfterJump = save;
        *_checkpointLoadComplete = complete;
    };
}

void StageCheckpoint::JumpToSceneWithCheckpoint(std::string sceneName, std::string checkpoint, bool saveAfterJump,
                                                CheckpointLoadComplete complete)
{
    // After SetArcadeMode(true) the first jump goes where it was asked and MadeJump turns the mode
    // ON. The second one lands here: the scene, checkpoint and callback it asked for are dropped,
    // the title scene loads without a save, and the mode is OFF again.
    if (GlobalsManager::ShouldJumpBackToTitles()) {
        Loader().LoadScene("Frontend", HandOver("Start", false, {}));
        GlobalsManager::SetArcadeMode(false);
        return;
    }
    Loader().LoadScene(std::move(sceneName), HandOver(std::move(checkpoint), saveAfterJump, std::move(complete)));
    GlobalsManager::MadeJump();
}

void StageCheckpoint::JumpToDefault()
{
    *_saveAfterJump = true;
    JumpToStartPoints();
}

void StageCheckpoint::JumpToStartPoints()
{
    // The routine belongs to the start point itself, not to the caller.
    for (const Ref<StageCheckpoint>& start : StartPoints())
        start->StartRoutine(start->JumpOncePlayerExists());
}

void StageCheckpoint::AbandonJumpForDefault()
{
    *_needsJump = false;
    *_checkpointLoadComplete = nullptr;
    *_saveAfterJump = false;
    // The pending jump and its callback are dropped first, so no checkpoint takes the jump up
    // later and Restore has nothing to call. With the save flag off, the start point is not
    // recorded either.
    JumpToStartPoints();
}

void StageCheckpoint::SetupJumpToDefault()
{
    Log::Info("SetJumpToDefault!");
    *_autoJump = true;
}

void StageCheckpoint::JumpToCheckpoint(bool save)
{
    *_saveAfterJump = save;
    if (FadeSystem* fades = FadeSystem::instance())
        fades->FadeOutInstant(_fadeColour, 0);
    UnlockMovement();
    if (HolsterInventory* belt = HolsterInventory::instance())
        belt->Reset();
    if (DebugDisplay* display = DebugDisplay::instance())
        display->Hide();
    if (MusicSystem* music = MusicSystem::instance())
        music->Reset();
    if (PortalSwitcher* portal = FindComponent<PortalSwitcher>())
        portal->Reset();
    // The save flag set above is read when the frame ends, as Jump builds the hand-over for the
    // new load.
    StartRoutine(JumpAtFrameEnd(true));
}

Routine StageCheckpoint::JumpAtFrameEnd(bool loadScene)
{
    co_await EndOfFrame();
    ClearGameState();
    Jump(loadScene);
}

Routine StageCheckpoint::JumpOncePlayerExists()
{
    // Restore places the player, so it waits here, frame by frame, until there is a play area.
    while (!PlayerRig::playArea())
        co_await EndOfFrame();
    Jump(false);
}

void StageCheckpoint::Jump(bool loadScene)
{
    // Handed over when its own load ends, so that a load ahead of it cannot use the jump up.
    if (loadScene)
        Loader().LoadScene(Loader().currentSceneName(), HandOver(name(), *_saveAfterJump, {}));
    else
        Restore();
}

void StageCheckpoint::Restore()
{
    Log::Info("Jumping to checkpoint: {}", name());
    VaskBodyPhysics::RemoveDisallowedObjects();
    *_currentCheckpoint = this;
    PlacePlayer();
    RestoreLevel();
    FillToolbelt(_holsterObject);

    if (m_unlockMovementOnJump)
        UnlockMovement();
    HandController::SetHandsVisible(true);
    if (FadeSystem* fades = FadeSystem::instance(); fades && _fadeInAutomatically)
        fades->StartFadeIn(kFadeInSeconds, 0);

    if (GameState* state = GameState::instance(); state && *_saveAfterJump)
        state->SetCurrentCheckpoint(*this);
    // Taken out before it is called, so it runs once, and a callback that sets a new one does not
    // have it wiped afterwards.
    if (const CheckpointLoadComplete complete = std::exchange(*_checkpointLoadComplete, nullptr))
        complete();
    // These come after the callback, so they win over any state it has put back; those in
    // _stateChange were applied before it.
    for (const StateChangeAsset::StateChange& change : _stateChangeOverrideSaveData)
        change.Perform(nullptr);
    // A jump uses a short fixed time; OnReached uses the checkpoint's own
    // _audioMixerTransitionTime.
    _audioMixerSnapshot.TransitionTo(kSnapshotSecondsOnJump);
}

void StageCheckpoint::PlacePlayer()
{
    if (auto* body = FindComponent<VaskBodyPhysics>())
        body->PerformPhysicsWait();
    // Without a zone of its own, the checkpoint leaves the active one as it is.
    if (_activeTimeZone)
        _activeTimeZone->SetActiveZone(*_activeTimeZone);
    Rig::Get().LookLevel();
    MovePlayerToPosition(startPosition(), startTransform().rotation(), _playerAlign == PlayerAlign::PlayerForward,
                         true);
    PauseMenuManager::SetPausePlayerPosition(startPosition());
}

void StageCheckpoint::RestoreLevel() const
{
    for (const TimelineSeek& seek : _timelineSeek)
        Seek(seek);
    for (const ObjectState& state : _objectState)
        if (state._object)
            state._object->SetActive(state._active);

    // Cleared after the timelines and objects, so that state they set on the way does not stay.
    // The checkpoint's own changes must follow, or they would be wiped too.
    ClearGameState();
    for (const StateChangeAsset::StateChange& change : _stateChange)
        change.Perform(nullptr);
}

void StageCheckpoint::OnReached() const
{
    // Without a save manager no feature is unlocked, but the mixer still changes.
    if (SaveManager* saves = GlobalsManager::FindSaveManager())
        for (const std::string& feature : _featureUnlock)
            saves->UnlockFeature(feature);
    _audioMixerSnapshot.TransitionTo(_audioMixerTransitionTime);
}

void StageCheckpoint::MovePlayerToPosition(Vec3 position, Quat playAreaRotation, bool playerForwardDirection,
                                           bool rotatePlayer)
{
    // The play area and headset are used without a test below. When the rig is not loaded the
    // player stays put, and the rest of Restore still runs.
    if (!PlayerRig::loaded())
        return;
    Transform& playArea = *PlayerRig::playArea();
    const Transform& headset = *PlayerRig::headset();

    if (rotatePlayer) {
        // Takes the head's heading within the play area, leaving out its tilt. For a start turned
        // 90 degrees about the vertical and a head turned 30, the play area gets 60, so the player
        // looks along 90.
        const Quat looking = LookRotation(Horizontal(playArea.InverseTransformDirection(headset.forward())));
        playArea.setRotation(playerForwardDirection ? Inverse(looking) * playAreaRotation : Quat());
    }
    // Must follow the turn, which swings the head around the play area's origin. If the head is
    // 0.4 metres along x from that origin and the start is at x = 5, the play area goes to 4.6 and
    // the head is over 5. The height is the start's own.
    playArea.setPosition(position - Horizontal(headset.position() - playArea.position()));

    // Speed from before the jump would otherwise carry the player away from the start.
    if (auto* rigidBody = playArea.object().GetComponent<RigidBody>())
        rigidBody->setVelocity({});
    if (auto* body = FindComponent<VaskBodyPhysics>()) {
        body->SnapHeadToBody();
        body->ForceSnapToFloor();
    }
}

void StageCheckpoint::LogTransformHeirarchy(const Transform& t)
{
    // Goes from the given transform up to its root. Positions are cut to one decimal, so 1.26 is
    // logged as 1.3.
    for (const Transform* level = &t; level; level = level->parent())
        Log::Info("{}-> pos {} localpos {}", level->object().name(), ToText(level->position()),
                  ToText(level->localPosition()));
    Log::Info("No Parent");
}

}
