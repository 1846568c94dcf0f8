#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "game/interaction/highlight/VRInteractionSettings.h"

namespace qel {

class QuestOnScreenLog;
class SaveManager;

/// The one object that outlives every scene. It starts the string database and the save manager, and keeps the arcade
/// mode. A second one destroys its own object.
class GlobalsManager final : public Component {
public:
    /// Unless it is OFF, no feature is unlocked and no snapshot is stored.
    enum class eArcadeMode {
        OFF,
        PENDING,  ///< Asked for, and no level jump made yet.
        ON,       ///< The next level change returns to the title scene.
    };

    static void Describe(TypeBuilder<GlobalsManager>& type);

    /// The first call adopts the one in the scenes, or makes one. Null while it is being made, and once the run's end
    /// has destroyed it.
    static GlobalsManager* GetInstance();

    /// Null if its object has none.
    SaveManager* saveManager() const { return _saveManager.get(); }

    /// The instance's save manager, if there are both.
    static SaveManager* FindSaveManager();

    const VRInteractionSettings& vrInteractionSettings() const { return _vrInteractionSettings; }

    static bool IsArcadeMode() { return *_ArcadeMode != eArcadeMode::OFF; }
    static bool ShouldJumpBackToTitles() { return *_ArcadeMode == eArcadeMode::ON; }
    static void SetArcadeMode(bool on) { *_ArcadeMode = on ? eArcadeMode::PENDING : eArcadeMode::OFF; }
    static void MadeJump();

    void OnCreate() override;

private:
    static GlobalsManager& CreateFromResource();
    QuestOnScreenLog* GetOnScreenLog() const { return onScreenLog.get(); }
    void Init();
    void SetupSaveManager();

    static inline PerRun<Ref<GlobalsManager>> _instance;
    static inline PerRun<bool> creatingInstance;
    static inline PerRun<eArcadeMode> _ArcadeMode{eArcadeMode::OFF};

    VRInteractionSettings _vrInteractionSettings;

    Ref<SaveManager> _saveManager;
    Ref<QuestOnScreenLog> onScreenLog;  ///< May be none.
};

}
