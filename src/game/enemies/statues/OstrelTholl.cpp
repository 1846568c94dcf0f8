/*
 * Steps a statue along its points while the player's camera does not see it, and kills the player
 * at the last one. OnFrame tests the view, keeps two clocks of unseen time and turns them into
 * calls of Advance, which moves the point index and goes through Appear to show a pose there.
 * Reset leaves the statue hidden, and the clocks wait until Appear has made it visible. In the
 * dark neither clock runs, and without _allowKill the statue neither moves nor kills.
 */
#include "game/enemies/statues/OstrelTholl.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/enemies/health/HealthBar.h"
#include "game/player/locomotion/MovementUtils.h"

namespace qel {

namespace {

constexpr float kLookAwaySeconds = 0.1f;
constexpr int kPosePicks = 10;

template <class T>
const T* PickFrom(const std::vector<T>& list)
{
    // The result points into the list, so it lasts only while the list is unchanged. The range has
    // to leave out its upper bound, as the size is one past the last index.
    return list.empty() ? nullptr : &list[Random::Range(0, int(list.size()))];
}

}

void OstrelThollPoint::Describe(TypeBuilder<OstrelThollPoint>& type)
{
    using T = OstrelThollPoint;
    type.Field("_thollModelIndex", &T::_thollModelIndex).Field("_thollModelIndexList", &T::_thollModelIndexList);
}

void OstrelTholl::Describe(TypeBuilder<OstrelTholl>& type)
{
    using T = OstrelTholl;
    type.Field("_point", &T::_point)
        .Field("_thollModel", &T::_thollModel)
        .Field("_penaltyLookAwayAdanceSteps", &T::_penaltyLookAwayAdanceSteps)
        .Field("_penaltyDisappearAdvanceSteps", &T::_penaltyDisappearAdvanceSteps)
        .Field("_audioSource", &T::_audioSource)
        .Field("_playerDeathPoint", &T::_playerDeathPoint)
        .Field("_move1StepClip", &T::_move1StepClip)
        .Field("_move2StepClip", &T::_move2StepClip)
        .Field("_move3StepClip", &T::_move3StepClip)
        .Field("_move1StepSoundName", &T::_move1StepSoundName)
        .Field("_move2StepSoundName", &T::_move2StepSoundName)
        .Field("_move3StepSoundName", &T::_move3StepSoundName)
        .Field("_thollAdvanceTime", &T::_thollAdvanceTime)
        .Field("_thollAdvanceStepsMin", &T::_thollAdvanceStepsMin)
        .Field("_thollAdvanceStepsMax", &T::_thollAdvanceStepsMax)
        .Field("_enableFinalStepRestriction", &T::_enableFinalStepRestriction)
        .Operation("Reset", &T::Reset)
        .Operation("Advance", &T::Advance)
        .Operation("Appear", &T::Appear)
        .Operation("Disappear", &T::Disappear);
}

void OstrelTholl::Check() const
{
    if (_point.empty())
        throw ContentError("a statue needs at least one point in \"_point\"");
    if (_thollAdvanceStepsMax < _thollAdvanceStepsMin)
        throw ContentError("\"_thollAdvanceStepsMax\" must not be below \"_thollAdvanceStepsMin\"");
    const auto models = int(_thollModel.size());
    for (const Ref<OstrelThollPoint>& point : _point) {
        if (!point)
            throw ContentError("an entry of \"_point\" names no point");
        // A copy, so the fallback index added below does not change the point. ShowThollPoseModel
        // uses the same fallback when the list is empty.
        auto indices = point->thollModelIndexList();
        if (indices.empty())
            indices.push_back(point->thollModelIndex());
        for (const int index : indices)
            if (index < 0 || index >= models || !_thollModel[index])
                throw ContentError(
                    fmt::format("point \"{}\" shows pose {}, which \"_thollModel\" lacks", point->name(), index));
    }
}

void OstrelTholl::OnEnable()
{
    Reset();
}

void OstrelTholl::OnFirstFrame()
{
    Reset();
}

// Puts the statue back at its first point, hidden. Nothing is shown again until Appear is called.
void OstrelTholl::Reset()
{
    for (const Ref<Transform>& model : _thollModel)
        if (model)
            model->object().SetActive(false);
    _activeThollModel = nullptr;
    _lightsOn = true;
    *_pointIndex = 0;
    _facingAwayTime = 0;
    _facingAwayTimeCumilative = 0;
    _lookedAway = false;
    _beenSpottedOnce = false;
    _visible = false;
    if (!_audioSource)
        _audioSource = GetComponent<AudioSource>();
}

OstrelThollPoint* OstrelTholl::currentPoint() const
{
    const int index = *_pointIndex;
    return index >= 0 && index < pointCount() ? _point[index].get() : nullptr;
}

void OstrelTholl::ShowThollPoseModel()
{
    const OstrelThollPoint* point = currentPoint();
    if (!point)
        return;
    const std::vector<int>& choices = point->thollModelIndexList();
    Transform* model = nullptr;
    if (!choices.empty()) {
        const Transform* before = _activeThollModel.get();
        int picked = 0;
        // Tries for a pose other than the current one, but not for ever: a list with a single
        // entry repeats it ten times and keeps it. After HideThollPoseModel there is no current
        // pose, so the first model found is taken.
        for (int pick = 0; pick < kPosePicks; ++pick) {
            picked = *PickFrom(choices);
            model = size_t(picked) < _thollModel.size() ? _thollModel[picked].get() : nullptr;
            if (model != before)
                break;
        }
        Log::Info(*this, "Model index: {}", picked);
    } else if (size_t(point->thollModelIndex()) < _thollModel.size()) {
        model = _thollModel[point->thollModelIndex()].get();
    }
    // Returning here leaves the previous model and _visible as they were.
    if (!model) {
        Log::Error(*this, "Point \"{}\" has no pose to show", point->name());
        return;
    }
    if (_activeThollModel && _activeThollModel != model)
        _activeThollModel->object().SetActive(false);
    _activeThollModel = model;
    model->object().SetActive(true);
    model->setPose(point->transform().pose());
    _visible = true;
}

void OstrelTholl::HideThollPoseModel()
{
    if (_activeThollModel) {
        _activeThollModel->object().SetActive(false);
        _activeThollModel = nullptr;
    }
    _visible = false;
}

void OstrelTholl::Advance(int steps)
{
    // With 10 points the limit is index 8: from 6, one step passes and two are refused while the
    // statue is in view or has never been spotted. A refused move is dropped whole, not shortened.
    if (_enableFinalStepRestriction && *_pointIndex + steps >= pointCount() - 2 && (_facing || !_beenSpottedOnce))
        return;
    if (steps <= 0 || !_allowKill)
        return;
    // Saved first, because hiding clears _visible. A hidden statue still changes its point but
    // stays hidden.
    const bool wasVisible = _visible;
    HideThollPoseModel();
    *_pointIndex = std::clamp(*_pointIndex + steps, 0, std::max(pointCount() - 1, 0));
    // Counts the steps asked for, even where the clamp cut them, and adds up over several moves
    // until PlayThollSound uses the sum.
    _stepsAdvanced += steps;
    Log::Info(*this, "Advanced {} steps to {}", steps, *_pointIndex);
    if (wasVisible)
        Appear();
}

void OstrelTholl::Appear()
{
    ShowThollPoseModel();
    // Reaching the last point brings the player to the death point, if one is set, and then turns
    // the player to the statue. The turn comes second so that it starts from the new position.
    if (atLastPoint()) {
        if (_playerDeathPoint)
            StageCheckpoint::MovePlayerToPosition(_playerDeathPoint->position(), _playerDeathPoint->rotation(), true,
                                                  true);
        if (const OstrelThollPoint* last = currentPoint())
            MovementUtils::TurnToFace(last->transform().position());
    }
    _lookedAway = false;
    _facingAwayTime = 0;
    _playedThollSound = false;
}

bool OstrelTholl::Disappear()
{
    // Hiding first keeps Advance from calling Appear, which would clear _lookedAway before it is
    // tested below. The result is false if the player had looked away, at the cost of the extra
    // steps.
    HideThollPoseModel();
    Advance(1);
    if (_lookedAway) {
        Advance(_penaltyDisappearAdvanceSteps);
        return false;
    }
    return true;
}

void OstrelTholl::PlayThollSound()
{
    Log::Info(*this, "Number of steps: {}", _stepsAdvanced);
    // One step or none uses the first set, two the second, and more the third. The last point uses
    // the third set however short the move was.
    const bool many = _stepsAdvanced > 2 || atLastPoint();
    const auto& clips = many ? _move3StepClip : _stepsAdvanced == 2 ? _move2StepClip : _move1StepClip;
    const auto& sounds = many ? _move3StepSoundName : _stepsAdvanced == 2 ? _move2StepSoundName : _move1StepSoundName;
    if (const AudioClipPtr* clip = PickFrom(clips); clip && _audioSource) {
        _audioSource->clip = *clip;
        _audioSource->Play();
    }
    if (const SoundEffect* sound = PickFrom(sounds))
        sound->Play(transform());
    _stepsAdvanced = 0;
}

/// Walls do not hide it: whatever lies within the view counts as seen.
bool OstrelTholl::IsInView(const Transform& headset)
{
    const auto* camera = headset.object().GetComponentInChildren<Camera>();
    if (!camera || !_activeThollModel)
        return false;
    // Stored afresh at each test, so the planes follow the headset.
    _cameraPlanes = camera->frustum();
    const auto* renderer = _activeThollModel->object().GetComponentInChildren<Renderer>();
    return renderer && _cameraPlanes->Intersects(renderer->bounds());
}

void OstrelTholl::OnFrame()
{
    const float dt = Time::delta();
    const Transform* headset = PlayerRig::headset();
    if (headset && !_cameraPlanes)
        if (const auto* camera = headset->object().GetComponentInChildren<Camera>())
            _cameraPlanes = camera->frustum();

    const bool wasFacing = _facing;
    _facing = false;
    // _facing is already false here, so a statue that appears in full view counts as a new
    // sighting.
    if (!_visible) {
        _prevLightsOn = _lightsOn;
        return;
    }
    if (headset)
        _facing = IsInView(*headset);

    if (!wasFacing && _facing && _lightsOn) {
        _lookedAway = false;
        if (canSwitchPath()) {
            HideThollPoseModel();
            ShowThollPoseModel();
        }
        _beenSpottedOnce = true;
    }
    // A statue already in view when the lights come back is marked as heard, so it makes no sound
    // for that sighting.
    if (_facing && _lightsOn && !_playedThollSound && !_prevLightsOn)
        _playedThollSound = true;

    if (_facing) {
        if (!_playedThollSound && _lightsOn && _allowKill) {
            PlayThollSound();
            _playedThollSound = true;
        }
        // Only the unbroken time is cleared. The cumulative clock keeps its value, so two glances
        // away of 1 second each count as 2.
        _facingAwayTime = 0;
    } else if (_lightsOn) {
        _facingAwayTime += dt;
        _facingAwayTimeCumilative += dt;
        if (!_lookedAway && _facingAwayTime > kLookAwaySeconds) {
            Advance(_penaltyLookAwayAdanceSteps);
            // Set after Advance, which may end in Appear and clear it. In the other order the
            // penalty would come again after each further 0.1 seconds of looking away.
            _lookedAway = true;
            _playedThollSound = false;
        }
    } else {
        _facingAwayTime = 0;
    }

    if (_lightsOn) {
        // Runs before the test for the last point, so a statue that gets there now kills in the
        // same frame.
        AdvanceUnseen();
        const OstrelThollPoint* last = atLastPoint() ? currentPoint() : nullptr;
        if (last && _allowKill)
            if (HealthBar* player = HealthBar::playerHealthBar())
                player->Kill(&last->transform());
    }
    _prevLightsOn = _lightsOn;
}

void OstrelTholl::AdvanceUnseen()
{
    if (_facingAwayTimeCumilative <= _thollAdvanceTime)
        return;
    // With no advance time, each frame unseen is one advance.
    const int elapsed = _thollAdvanceTime > 0 ? int(_facingAwayTimeCumilative / _thollAdvanceTime) : 1;
    const int low = elapsed * _thollAdvanceStepsMin;
    const int high = elapsed * _thollAdvanceStepsMax;
    // Equal bounds skip the random pick and use the low value.
    Advance(high > low ? Random::Range(low, high) : low);
    // Cleared even if Advance refused the move, and the remainder goes too: the 0.3 seconds left
    // from 1.3 are not carried over.
    _facingAwayTimeCumilative = 0;
}

}
