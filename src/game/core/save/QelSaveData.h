#pragma once

#include "game/core/state/SaveState.h"

#include <optional>

namespace qel {

struct FoundHiddenObject {
    static void Describe(TypeBuilder<FoundHiddenObject>& type);

    int _foundOrder = 0;  ///< The first is 0.
    std::string _name;

    bool operator==(const FoundHiddenObject&) const = default;
};

struct SettingsOption {
    static void Describe(TypeBuilder<SettingsOption>& type);

    int _settingsValue = 0;
    std::string _name;

    bool operator==(const SettingsOption&) const = default;
};

/// All that is kept from one run to the next. The described names and their order are the file's format.
struct QelSaveData {
    static void Describe(TypeBuilder<QelSaveData>& type);

    std::vector<FoundHiddenObject> _foundObjects;
    std::vector<SettingsOption> _settings;
    std::vector<std::string> _unlockedFeature;
    std::optional<SaveState> _saveState;  ///< In a file, none is an empty one.

    bool operator==(const QelSaveData&) const = default;
};

}
