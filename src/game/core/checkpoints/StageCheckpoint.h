#pragma once

#include "engine/data/Template.h"
#include "engine/sound/AudioMixer.h"
#include "engine/system/PerRun.h"
#include "game/debug/DebugParameterItem.h"
#include "game/scripting/state/StateChangeAsset.h"

namespace qel {

class PlayableDirector;
class TimeZoneRoot;

/// A point in a level, named by its object, and all that it takes to put the level into the state of that point.
/// A jump to one is how a level starts, a player comes back from death, and a saved game continues.
class StageCheckpoint final : public Component {
public:
    enum class PlayerAlign {
        PlayerForward,  ///< The player ends up looking along the location's z.
        WorldForward,   ///< The play area ends up along the world's axes.
    };

    using CheckpointLoadComplete = std::function<void()>;

    struct TimelineSeek {
        static void Describe(TypeBuilder<TimelineSeek>& type);

        Ref<PlayableDirector> _timeline;
        std::string _checkpointName;  ///< The point of the timeline to play from, if any.
        bool _enableComponent = false;
    };

    struct ObjectState {
        static void Describe(TypeBuilder<ObjectState>& type);

        Ref<Object> _object;
        bool _active = false;
    };

    static void Describe(TypeBuilder<StageCheckpoint>& type);

    /// The one last jumped to.
    static StageCheckpoint* currentCheckpoint() { return _currentCheckpoint->get(); }

    /// `complete` runs near the end of the jump. An arcade run that is under way goes to the title scene instead.
    static void JumpToSceneWithCheckpoint(std::string sceneName, std::string checkpoint, bool saveAfterJump,
                                          CheckpointLoadComplete complete = {});

    /// Both jump to every start point of the level: the first at once, the second in a checkpoint's next frame.
    static void JumpToDefault();
    static void SetupJumpToDefault();

    /// For a level that stands in for a missing one. The pending jump is forgotten, and the save is left alone.
    static void AbandonJumpForDefault();

    /// The one way to place the player: the head ends up over `position`, and the play area on the floor there.
    static void MovePlayerToPosition(Vec3 position, Quat playAreaRotation, bool playerForwardDirection,
                                     bool rotatePlayer);

    static void LogTransformHeirarchy(const Transform& t);

    /// Loads the level afresh, and arrives here.
    void JumpToCheckpoint(bool save);
    void Jump(bool loadScene);

    /// Unlocks its features, and takes the mixer to its snapshot.
    void OnReached() const;

    PlayerAlign playerAlign() const { return _playerAlign; }
    bool startPoint() const { return _startPoint; }
    Transform& startTransform() const { return *_playerLocation; }
    Vec3 startPosition() const { return startTransform().position(); }
    bool canSaveState() const { return _canSaveState; }

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// What the level loader is to call so that the next level arrives at that checkpoint.
    static std::function<void()> HandOver(std::string checkpoint, bool save, CheckpointLoadComplete complete);

    static void JumpToStartPoints();
    Routine JumpAtFrameEnd(bool loadScene);
    Routine JumpOncePlayerExists();
    void Restore();
    void PlacePlayer();
    void RestoreLevel() const;

    static inline PerRun<Ref<StageCheckpoint>> _currentCheckpoint;
    static inline PerRun<std::string> _sceneLoadCheckpointName;
    static inline PerRun<bool> _needsJump;
    static inline PerRun<bool> _saveAfterJump{true};
    static inline PerRun<CheckpointLoadComplete> _checkpointLoadComplete;
    static inline PerRun<bool> _autoJump;

    std::vector<TimelineSeek> _timelineSeek;
    std::vector<ObjectState> _objectState;
    Ref<TimeZoneRoot> _activeTimeZone;
    Ref<Transform> _playerLocation;
    PlayerAlign _playerAlign = PlayerAlign::PlayerForward;
    std::vector<StateChangeAsset::StateChange> _stateChange;
    std::vector<StateChangeAsset::StateChange> _stateChangeOverrideSaveData;  ///< These win over a snapshot.
    std::vector<TemplatePtr> _holsterObject;
    bool _fadeInAutomatically = true;  ///< Without it the view stays black until a timeline fades it in.
    Colour _fadeColour = kBlack;       ///< Shown at once when a jump within the level starts.
    bool _startPoint = false;
    bool _canSaveState = true;
    std::vector<std::string> _featureUnlock;
    MixerSnapshot _audioMixerSnapshot;
    float _audioMixerTransitionTime = 2;  ///< Seconds, when it is reached in play.
    bool m_unlockMovementOnJump = true;

    DebugParameterFunction _func;
};

}
