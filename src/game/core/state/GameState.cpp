/*
 * Holds the script variables in a map and copies them into a snapshot when a new checkpoint is
 * reached. The snapshot stays here for restarts and also goes to the save manager, which writes it
 * out. Loading takes the manager's snapshot back and then follows the same path as a restart: jump
 * to the saved scene and checkpoint, and hand over a callback that puts the variables back.
 */
#include "game/core/state/GameState.h"

#include "engine/scene/Scenes.h"
#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/save/SaveManager.h"

namespace qel {

Value GameState::Get(std::string_view name, int defaultValue) const
{
    return GetOr(name, Value(defaultValue));
}

Value GameState::Get(std::string_view name, bool defaultValue) const
{
    return GetOr(name, defaultValue ? Value::valueDefaultTrue : Value::valueDefaultFalse);
}

// The result is a copy, so a caller that changes it must call Set to store it, as Add and Invert
// do.
Value GameState::GetOr(std::string_view name, Value absent) const
{
    const auto found = _state.find(name);
    return found != _state.end() ? found->second : absent;
}

void GameState::Set(std::string_view name, Value val)
{
    _state.insert_or_assign(std::string(name), val);
}

void GameState::Add(std::string_view name, int amount)
{
    Value value = Get(name, 0);
    // The sum is made in 64 bits because overflow of a signed int is undefined. With a 32-bit int,
    // 2147483647 plus 1 becomes -2147483648.
    value.setCounter(int(int64_t(value.counter()) + amount));  // Wraps round, whatever a save held.
    Set(name, value);
}

void GameState::Invert(std::string_view name)
{
    Value value = Get(name, false);
    // A counter keeps its type: 5 becomes 0, and a second call makes it 1, not 5.
    value.setFlag(!value.flag());
    Set(name, value);
}

std::string GameState::GetCurrentCheckpointName() const
{
    return _currentCheckpoint ? _currentCheckpoint->name() : "";
}

void GameState::SetCurrentCheckpoint(StageCheckpoint& checkpoint)
{
    if (!checkpoint.canSaveState())
        return;
    // Compared before the assignment below, which would make every checkpoint look like the
    // current one. OnReached runs on repeat visits too; only the save is skipped.
    const bool isNew = _currentCheckpoint != &checkpoint;
    _currentCheckpoint = checkpoint;
    checkpoint.OnReached();
    if (isNew)
        SaveToSaveState(checkpoint.name());
}

void GameState::SaveToSaveState(std::string checkpointName)
{
    const LoadGameScene* loader = LoadGameScene::instance();
    if (!loader)
        return Log::Error(*this, "There is no level loader to say which level to save");

    // Starts with no entries; the backup below fills them in before the snapshot is passed on.
    _saveState = SaveState{loader->currentSceneName(), std::move(checkpointName)};
    BackupStateData(_saveState->_state);
    Log::Info("Saving game!");
    // Without a save manager the snapshot still serves restarts during this run.
    if (SaveManager* saveManager = GlobalsManager::FindSaveManager()) {
        saveManager->SetSaveState(*_saveState);
        saveManager->SaveData();
    }
}

void GameState::LoadSavedGame()
{
    if (auto* gameState = FindComponent<GameState>())
        gameState->LoadFromSaveState();
    else
        Log::Error("There is no GameState to load the game into");
}

void GameState::LoadFromSaveState()
{
    Log::Info("Loading game!");
    const SaveManager* saveManager = GlobalsManager::FindSaveManager();
    const SaveState* saved = saveManager ? saveManager->GetSaveState() : nullptr;
    // With nothing saved, this also drops the snapshot held here, so the restart falls back to the
    // checkpoint last jumped to.
    _saveState = saved ? std::optional(*saved) : std::nullopt;
    RestartCurrentCheckpoint();
}

void GameState::RestartCurrentCheckpoint()
{
    if (_saveState && _saveState->hasProgress()) {
        // The entries go with the jump, because the level may take another snapshot before the jump arrives.
        const auto restore = [self = Ref(this), entries = _saveState->_state] { self->RestoreStateData(entries); };
        StageCheckpoint::JumpToSceneWithCheckpoint(_saveState->_currentSceneName, _saveState->_currentCheckpointName,
                                                   false, restore);
    } else if (StageCheckpoint* lastJumpedTo = StageCheckpoint::currentCheckpoint()) {
        lastJumpedTo->JumpToCheckpoint(false);
    } else {
        Log::Error(*this, "There is no checkpoint to restart from");
    }
}

void GameState::RestartCheckpoint(std::string_view checkpointName) const
{
    // The first checkpoint with a matching name wins.
    for (StageCheckpoint* checkpoint : FindComponents<StageCheckpoint>())
        if (checkpoint->name() == checkpointName)
            return checkpoint->JumpToCheckpoint(false);
    Log::Error("Couldn't find checkpoint named '{}' to jumpt to.", checkpointName);
}

void GameState::BackupStateData(std::vector<DataEntry>& target) const
{
    target.clear();
    for (const auto& [name, value] : _state)
        target.push_back({name, value});
}

void GameState::RestoreStateData(const std::vector<DataEntry>& source)
{
    // Variables first set after the snapshot must not survive it, so the map is emptied and not
    // merged.
    Clear();
    for (const DataEntry& entry : source)
        Set(entry._name, entry._value);
}

}
