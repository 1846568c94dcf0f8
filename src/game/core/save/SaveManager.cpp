/*
 * Keeps the save record in memory and passes it to SaveGame under one slot. A routine loads it
 * some seconds after the first frame, unless another caller has initialised it by then. Setters
 * change the record alone; SaveData, called directly or through an autoSave argument, writes it
 * out and raises the version.
 */
#include "game/core/save/SaveManager.h"

#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveGame.h"
#include "game/debug/DebugParameterPanel.h"

namespace qel {
namespace {

constexpr int kSlot = 0;
constexpr float kLateLoadSeconds = 5;

// The label is captured as a pointer, so its text must outlive the entry, as a string literal
// does.
void AddDebugButton(SaveManager* manager, const char* label, void (SaveManager::*action)())
{
    const auto entry = [=](bool clicked, std::string& name, std::string& value) {
        if (clicked)
            (manager->*action)();
        name = label;
        value.clear();
    };
    DebugParameterPanel::CreateDebugParameter({manager, entry});
}

}

void SaveManager::Describe(TypeBuilder<SaveManager>& type)
{
    type.Field("_debugUnlockAllFeatureList", &SaveManager::_debugUnlockAllFeatureList);
}

void SaveManager::Initialise()
{
    // Keeps a second call, such as the delayed one, from loading over changes made since the first
    // and from adding the buttons twice.
    if (_initialised)
        return;
    _qelSaveData = {};
    SaveGame::Init();
    SaveGame::LoadFromFile(kSlot, _qelSaveData);
    _saveVersion = 0;
    _initialised = true;

    AddDebugButton(this, "Unlock All Features", &SaveManager::UnlockAllFeatures);
    AddDebugButton(this, "Clear All Save Data", &SaveManager::ClearSaveData);
}

Routine SaveManager::InitialiseLater()
{
    Log::Info("Waiting before load...");
    co_await UnscaledSeconds(kLateLoadSeconds);
    Log::Info("Initting load...");
    Initialise();
}

void SaveManager::SaveData()
{
    // Without this, a call before the load would write an empty record over the stored one.
    if (!_initialised)
        return;
    const auto report = [](unsigned errorCode) {
        if (errorCode == 0)
            Log::Info("Save completed successfully.");
    };
    SaveGame::SaveToFile(kSlot, _qelSaveData, report, *this);
    // Goes up whatever error code the report gets.
    ++_saveVersion;
}

void SaveManager::ClearSaveData()
{
    _qelSaveData = {};
    SaveData();
}

int SaveManager::GetSetttingsOption(std::string_view optionName, int defaultOption) const
{
    const auto found = std::ranges::find(_qelSaveData._settings, optionName, &SettingsOption::_name);
    return found != _qelSaveData._settings.end() ? found->_settingsValue : defaultOption;
}

void SaveManager::SetSettingsOption(std::string_view optionName, int optionValue, bool autoSave)
{
    if (!_initialised)
        return;
    std::vector<SettingsOption>& settings = _qelSaveData._settings;
    if (const auto found = std::ranges::find(settings, optionName, &SettingsOption::_name); found != settings.end())
        found->_settingsValue = optionValue;
    else
        settings.push_back({optionValue, std::string(optionName)});
    // Without autoSave the new value can be read at once, but the version stays the same until the
    // next SaveData.
    if (autoSave)
        SaveData();
}

void SaveManager::UnlockFeature(std::string_view featureName)
{
    // The lookup keeps a name from being added twice.
    if (_initialised && !GlobalsManager::IsArcadeMode() && !IsFeatureUnlocked(featureName))
        _qelSaveData._unlockedFeature.emplace_back(featureName);
}

bool SaveManager::IsFeatureUnlocked(std::string_view featureName) const
{
    return std::ranges::count(_qelSaveData._unlockedFeature, featureName) > 0;
}

void SaveManager::UnlockAllFeatures()
{
    for (const std::string& feature : _debugUnlockAllFeatureList)
        UnlockFeature(feature);
    // One write after the loop covers the whole list. In arcade mode the unlocks do nothing, yet
    // the record is still written.
    SaveData();
}

void SaveManager::SetSaveState(SaveState state)
{
    if (_initialised && !GlobalsManager::IsArcadeMode())
        _qelSaveData._saveState = std::move(state);
}

void SaveManager::FindHiddenObject(std::string_view hiddenObjectName, bool autoSave)
{
    if (!_initialised)
        return;
    // The count is taken before the push, so the first object gets 0 and the third gets 2.
    _qelSaveData._foundObjects.push_back({GetHiddenObjectCount(), std::string(hiddenObjectName)});
    if (autoSave)
        SaveData();
}

bool SaveManager::IsHiddenObjectFound(std::string_view hiddenObjectName) const
{
    return std::ranges::count(_qelSaveData._foundObjects, hiddenObjectName, &FoundHiddenObject::_name) > 0;
}

}
