#include "game/scripting/objects/MoveToPointAsset.h"

#include "game/audio/SoundChannel.h"
#include "game/enemies/health/HealthBar.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

namespace {

/// How near the point a move counts as arrived.
constexpr float kArrivalDistance = 0.3f;

}

void MoveToPointHelper::Describe(TypeBuilder<MoveToPointHelper>& type)
{
    type.Field("_targetPoint", &MoveToPointHelper::_targetPoint).Field("_velocity", &MoveToPointHelper::_velocity);
}

void MoveToPointHelper::Setup(Vec3 targetPoint, float velocity, PlayableDirector* resumeDirector, bool ignoreY,
                              std::function<void()> onFinished)
{
    _targetPoint = targetPoint;
    _velocity = velocity;
    _resumeDirector = resumeDirector;
    _ignoreY = ignoreY;
    _onFinished = std::move(onFinished);
    _objectToMove = transform();
    _finished = false;
}

void MoveToPointHelper::OnFrame()
{
    if (_finished || !_objectToMove)
        return;
    _direction = _targetPoint - _objectToMove->position();
    if (_ignoreY)
        _direction.y = 0;
    const float distance = Length(_direction);

    // A step longer than what is left would carry it past the point, and a fast enough move would swing about the
    // point for ever without coming near enough.
    if (const HealthBar* player = HealthBar::playerHealthBar(); player && player->alive())
        _objectToMove->Translate(Normalised(_direction) * std::min(_velocity * Time::delta(), distance));

    if (distance <= kArrivalDistance) {
        _finished = true;
        if (_resumeDirector)
            _resumeDirector->Resume();
        // The callback may destroy this helper.
        if (const std::function<void()> finished = _onFinished)
            finished();
    }
}

void MoveToPointAsset::Describe(TypeBuilder<MoveToPointAsset>& type)
{
    using T = MoveToPointAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_objectToMove", &T::_objectToMove)
        .Field("_targetPoint", &T::_targetPoint)
        .Field("_velocity", &T::_velocity)
        .Field("_pauseUntilTarget", &T::_pauseUntilTarget)
        .Field("_ignoreY", &T::_ignoreY)
        .Field("_moveStartSoundEffect", &T::_moveStartSoundEffect)
        .Field("_moveLoopSoundEffect", &T::_moveLoopSoundEffect)
        .Field("_moveStopSoundEffect", &T::_moveStopSoundEffect);
}

void MoveToPointBehaviour::OnInitialize()
{
    _objectToMove = Resolve(asset()._objectToMove);
    _targetPoint = Resolve(asset()._targetPoint);
    _moveStopSoundEffect = asset()._moveStopSoundEffect;
}

MoveToPointBehaviour::~MoveToPointBehaviour()
{
    // Its loop sound goes with the move: it would play on for ever once nothing is left to stop it.
    EndMove();
}

void MoveToPointBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    _finished = false;
    if (!_objectToMove)
        _objectToMove = PlayerRig::playArea();
    if (!_objectToMove || !_targetPoint)
        return;
    asset()._moveStartSoundEffect.Play(*_objectToMove);
    _moveLoopChannel = asset()._moveLoopSoundEffect.Play(*_objectToMove);
    if (_mtph)
        _mtph->Destroy();
    _mtph = _objectToMove->object().AddComponent<MoveToPointHelper>();
    _mtph->Setup(_targetPoint->position(), asset()._velocity, asset()._pauseUntilTarget ? &director() : nullptr,
                 asset()._ignoreY, [self = Ref(this)] {
                     if (self)
                         self->Arrived();
                 });
}

void MoveToPointBehaviour::Arrived()
{
    _finished = true;
    EndMove();
}

void MoveToPointBehaviour::EndMove()
{
    if (_mtph)
        _mtph->Destroy();
    _mtph = nullptr;
    SoundEffect::StopLoop(_moveLoopChannel);
}

void MoveToPointBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    if (!asset()._pauseUntilTarget) {
        EndMove();
        return;
    }
    // A move that never started, for want of a target, would keep it paused for ever.
    if (!_finished && _mtph && !wasLeft())
        director().Pause();
}

}
