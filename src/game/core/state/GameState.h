#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "game/core/state/SaveState.h"

namespace qel {

class StageCheckpoint;

/// The named variables that the levels' scripts read and write, and their snapshot at the last checkpoint.
class GameState final : public Component {
public:
    static GameState* instance() { return _instance->get(); }

    /// Reading stores nothing.
    Value Get(std::string_view name, int defaultValue) const;
    Value Get(std::string_view name, bool defaultValue) const;
    void Set(std::string_view name, Value val);

    /// An absent name counts from 0. A flag stays a flag.
    void Increment(std::string_view name) { Add(name, 1); }
    void Decrement(std::string_view name) { Add(name, -1); }

    /// An absent name becomes true.
    void Invert(std::string_view name);

    void Clear() { _state.clear(); }
    void Clear(const std::string& name) { _state.erase(name); }

    /// The (name, value) pairs, by name.
    const auto& GetEnumerator() const { return _state; }

    /// The last snapshot that was taken or loaded, if any.
    const SaveState* GetSaveState() const { return _saveState ? &*_saveState : nullptr; }

    /// The last one that was reached and may save.
    StageCheckpoint* currentCheckpoint() const { return _currentCheckpoint.get(); }

    /// Empty if there is none.
    std::string GetCurrentCheckpointName() const;

    /// Saves, unless the checkpoint may not or is the current one already.
    void SetCurrentCheckpoint(StageCheckpoint& checkpoint);
    void SaveToSaveState(std::string checkpointName);

    /// Both continue from the save manager's snapshot.
    static void LoadSavedGame();
    void LoadFromSaveState();

    /// Goes back to the snapshot, with its variables. Without one, to the checkpoint that was last jumped to.
    void RestartCurrentCheckpoint();

    /// Reloads the level at one of its checkpoints, without saving.
    void RestartCheckpoint(std::string_view checkpointName) const;

    void OnCreate() override { *_instance = this; }

private:
    Value GetOr(std::string_view name, Value absent) const;
    void Add(std::string_view name, int amount);
    void BackupStateData(std::vector<DataEntry>& target) const;
    void RestoreStateData(const std::vector<DataEntry>& source);

    static inline PerRun<Ref<GameState>> _instance;

    std::map<std::string, Value, std::less<>> _state;
    Ref<StageCheckpoint> _currentCheckpoint;
    std::optional<SaveState> _saveState;
};

}
