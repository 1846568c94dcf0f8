#pragma once

#include "engine/scene/Component.h"
#include "game/core/save/QelSaveData.h"

namespace qel {

/// Owns the save record: settings, unlocked features, found objects and the last snapshot.
/// Until it is initialised it reads as a fresh record, and ignores changes.
class SaveManager final : public Component {
public:
    static void Describe(TypeBuilder<SaveManager>& type);

    /// Loads the save file, once.
    void Initialise();
    bool isInitialised() const { return _initialised; }

    void SaveData();
    void ClearSaveData();

    /// Counts this run's saves. Whoever reads a setting reads it again when this has changed.
    int GetSaveVersion() const { return _saveVersion; }

    int GetSetttingsOption(std::string_view optionName, int defaultOption) const;
    void SetSettingsOption(std::string_view optionName, int optionValue, bool autoSave);

    /// Does not save, and does nothing in arcade mode.
    void UnlockFeature(std::string_view featureName);
    bool IsFeatureUnlocked(std::string_view featureName) const;
    void UnlockAllFeatures();

    /// Does not save, and does nothing in arcade mode.
    void SetSaveState(SaveState state);
    const SaveState* GetSaveState() const { return _qelSaveData._saveState ? &*_qelSaveData._saveState : nullptr; }

    /// Finding one twice counts it twice.
    void FindHiddenObject(std::string_view hiddenObjectName, bool autoSave);
    bool IsHiddenObjectFound(std::string_view hiddenObjectName) const;
    int GetHiddenObjectCount() const { return int(_qelSaveData._foundObjects.size()); }

    void OnFirstFrame() override { StartRoutine(InitialiseLater()); }

private:
    Routine InitialiseLater();

    std::vector<std::string> _debugUnlockAllFeatureList;

    QelSaveData _qelSaveData;
    int _saveVersion = 0;
    bool _initialised = false;
};

}
