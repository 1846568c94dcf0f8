#pragma once

#include <string_view>

namespace qel {

/// A setting from the save. Without a save manager it is the default.
int ReadSetting(std::string_view key, int defaultOption);

/// For a setting that picks from a table. The save is outside input: an index beyond the table counts as the default.
int ReadSetting(std::string_view key, int defaultOption, size_t tableSize);

/// Tells a reader of settings when to read them again.
class SettingsWatch {
public:
    /// True the first time, and once after each save.
    bool HasChanged();

private:
    int _lastSaveVersion = -1;
};

}
