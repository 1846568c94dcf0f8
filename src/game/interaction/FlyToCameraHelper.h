#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

#include <functional>

namespace qel {

class Interaction;
class ParticleSystem;
class PlayableDirector;

/// Presents its object: it flies to a point before the player's eyes, spins there for a while, and leaves.
class FlyToCameraHelper final : public Component {
public:
    enum class FlyMode {
        FlyOff,  ///< It shrinks to nothing.
        FlyBack,
        FlyBackOnRelease,  ///< As soon as the interaction beside it is not complete.
        Vanish,            ///< It just finishes, and the callbacks decide.
    };
    enum class FlyPhase { Fly, TimeOnCamera, FlyOff, FlyBack, Finished, NotStarted };
    using OnFinished = std::function<void(Object&)>;
    using OnFly = std::function<void(Object&)>;

    static void Describe(TypeBuilder<FlyToCameraHelper>& type);

    /// The director, if any, is resumed at the end. No callback is ever removed: each runs for all later flights too.
    void StartFly(PlayableDirector* resumeDirector, OnFinished callback);
    void AddFinishedCallback(OnFinished callback);
    void AddFlyCallback(OnFly callback);

    FlyMode flyMode() const { return _flyMode; }

    /// Never after it has flown back, for then it can start again.
    bool isFinished() const { return _flyPhase == FlyPhase::Finished; }

    void OnFrame() override;

private:
    Vec3 PresentationPoint() const;

    /// True once it is there.
    bool FlyTowards(Vec3 target) const;
    void Spin(float degrees) const;
    void Present();
    void Shrink();
    void TurnBack();
    void FlyHome();
    void Finish(FlyPhase phase);
    void EnableCollider(bool enabled) const;

    Ref<ParticleSystem> _particleSystem;  ///< Stops when the flight starts.
    Vec3 _cameraOffset;
    float _velocity = 0;  ///< Metres per second.
    float _flyOffTime = 0;
    float _timeInFrontOfCamera = 0;
    float _rotationSpeed = 0;  ///< Degrees per second.
    FlyMode _flyMode = FlyMode::FlyOff;

    FlyPhase _flyPhase = FlyPhase::NotStarted;
    Ref<Transform> _objectToMove;
    Ref<PlayableDirector> _resumeDirector;
    Ref<Interaction> _interaction;
    float _internalTimer = 0;  ///< What is left of a timed phase.
    Vec3 _originalPosition;
    float _originalRotation = 0;  ///< Its local yaw at home.
    float _returnRotation = 0;    ///< The spin that is still needed to regain that.
    Event<Object&> _onFinishedList;
    Event<Object&> _onFlyList;
};

}
