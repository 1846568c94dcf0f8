#pragma once

#include "game/core/state/Value.h"

#include <string>
#include <vector>

namespace qel {

struct DataEntry {
    static void Describe(TypeBuilder<DataEntry>& type);

    std::string _name;
    Value _value;

    bool operator==(const DataEntry&) const = default;
};

/// A snapshot of the game at a checkpoint.
struct SaveState {
    static void Describe(TypeBuilder<SaveState>& type);

    std::string _currentSceneName;
    std::string _currentCheckpointName;
    std::vector<DataEntry> _state;

    /// False for the empty snapshot of a save that was written before any checkpoint.
    bool hasProgress() const { return !_currentSceneName.empty(); }

    bool operator==(const SaveState&) const = default;
};

}
