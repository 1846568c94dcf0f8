#pragma once

#include "game/audio/SoundEffect.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class MoveToPointBehaviour;

/// Moves its object towards a point at a set speed, for one move, while the player is alive. Close enough counts.
class MoveToPointHelper final : public Component {
public:
    static void Describe(TypeBuilder<MoveToPointHelper>& type);

    bool isFinished() const { return _finished; }

    void Setup(Vec3 targetPoint, float velocity, PlayableDirector* resumeDirector, bool ignoreY,
               std::function<void()> onFinished);

    void OnFrame() override;

private:
    Vec3 _targetPoint{0};
    float _velocity = 0;
    bool _finished = false;
    Ref<Transform> _objectToMove;
    bool _ignoreY = false;
    Ref<PlayableDirector> _resumeDirector;
    Vec3 _direction{0};
    std::function<void()> _onFinished;
};

/// Moves an object, or else the player's play area, to a point. With `_pauseUntilTarget` the timeline waits for it.
struct MoveToPointAsset final : TimelineAssetBase<MoveToPointBehaviour> {
    static void Describe(TypeBuilder<MoveToPointAsset>& type);

    SceneReference<Transform> _objectToMove;
    SceneReference<Transform> _targetPoint;
    float _velocity = 0;
    bool _pauseUntilTarget = false;
    bool _ignoreY = false;              ///< Moves and measures horizontally only.
    SoundEffect _moveStartSoundEffect;  ///< Sound Effects
    SoundEffect _moveLoopSoundEffect;
    SoundEffect _moveStopSoundEffect;
};

class MoveToPointBehaviour final : public TimelineBehaviour<MoveToPointAsset> {
public:
    ~MoveToPointBehaviour() override;

private:
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override;
    void Arrived();
    void EndMove();

    Ref<Transform> _objectToMove;
    Ref<Transform> _targetPoint;
    SoundEffect _moveStopSoundEffect;
    bool _finished = false;
    Ref<MoveToPointHelper> _mtph;
    Ref<SoundChannel> _moveLoopChannel;
};

}
