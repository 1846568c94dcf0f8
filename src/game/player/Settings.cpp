/*
 * Reads options through the save manager, which is looked up anew on each call, so callers work
 * with or without one.
 */
#include "game/player/Settings.h"

#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"

namespace qel {

int ReadSetting(std::string_view key, int defaultOption)
{
    const SaveManager* saves = GlobalsManager::FindSaveManager();
    return saves ? saves->GetSetttingsOption(key, defaultOption) : defaultOption;
}

int ReadSetting(std::string_view key, int defaultOption, size_t tableSize)
{
    const int option = ReadSetting(key, defaultOption);
    // With a table of 3, a saved 2 stands and a saved 3 gives the default.
    return option < int(tableSize) ? option : defaultOption;
}

bool SettingsWatch::HasChanged()
{
    const SaveManager* saves = GlobalsManager::FindSaveManager();
    const int version = saves ? saves->GetSaveVersion() : 0;
    // The stored version starts at -1, so even the 0 used without a save manager counts as a
    // change on the first call.
    return std::exchange(_lastSaveVersion, version) != version;
}

}
