/*
 * Runs a cycle of blackouts in which a tholl appears, advances or leaves, while charging a lever
 * and pressing a button carry the game through its sections. ThollsMain drives the cycle, and
 * ResetSwitchAfterDelay, started by a finished charge, steps the section. These two meet in
 * ThollWait: _allowLeverReset is true while it runs, and _thollStunNeeded asks it for a stun.
 * _gameCompleted is only a request to end. OnFrame acts on it once _interruptable is true, by
 * stopping ThollsMain and playing the closing timeline.
 */
#include "game/minigames/ThollsGame.h"

#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "engine/timeline/PlayThrough.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/statues/OstrelTholl.h"
#include "game/interaction/Interaction.h"
#include "game/interaction/puzzles/RotateLeverChargeInteraction.h"
#include "game/player/locomotion/TurningActions.h"

namespace qel {

namespace {

void SetActive(const std::vector<Ref<Object>>& objects, bool active)
{
    for (const Ref<Object>& object : objects)
        if (object)
            object->SetActive(active);
}

// Stops the director first, so that a run still going does not simply carry on. Null is let
// through.
void Restart(PlayableDirector* director)
{
    if (director) {
        director->Stop();
        director->Play();
    }
}

}

void ThollsGame::SectionDef::Describe(TypeBuilder<SectionDef>& type)
{
    using T = SectionDef;
    type.Field("_sectionEnable", &T::_sectionEnable)
        .Field("_liftActivateDelayStart", &T::_liftActivateDelayStart)
        .Field("_liftActivateDelayComplete", &T::_liftActivateDelayComplete)
        .Field("_sectionComplete", &T::_sectionComplete)
        .Field("_switchResetTime", &T::_switchResetTime);
}

void ThollsGame::Describe(TypeBuilder<ThollsGame>& type)
{
    using T = ThollsGame;
    type.Field("_audioSource", &T::_audioSource)
        .Field("_chargeDialInteraction", &T::_chargeDialInteraction)
        .Field("_liftButtonInteraction", &T::_liftButtonInteraction)
        .Field("_resetLiftButtonFailTimeline", &T::_resetLiftButtonFailTimeline)
        .Field("_thollPath", &T::_thollPath)
        .Field("_globalHintTimeline", &T::_globalHintTimeline)
        .Field("_rotateLeverChargeInteraction", &T::_rotateLeverChargeInteraction)
        .Field("_completeGameTimelineDischargeRate", &T::_completeGameTimelineDischargeRate)
        .Field("_rotateLeverChargeSpeed", &T::_rotateLeverChargeSpeed)
        .Field("_rotateLeverDischargeSpeed", &T::_rotateLeverDischargeSpeed)
        .Field("_mainLightOffTimeline", &T::_mainLightOffTimeline)
        .Field("_mainLightOnTimeline", &T::_mainLightOnTimeline)
        .Field("_disableLightsOff", &T::_disableLightsOff)
        .Field("_lightOffSound", &T::_lightOffSound)
        .Field("_lightOnSound", &T::_lightOnSound)
        .Field("_lightOffSoundEffectName", &T::_lightOffSoundEffectName)
        .Field("_lightOnSoundEffectName", &T::_lightOnSoundEffectName)
        .Field("_thollStunTime", &T::_thollStunTime)
        .Field("_thollStunTimeline", &T::_thollStunTimeline)
        .Field("_completeGameTimeline", &T::_completeGameTimeline)
        .Field("_completeGameEnable", &T::_completeGameEnable)
        .Field("_section", &T::_section)
        .Field("_thollAppearTimeMin", &T::_thollAppearTimeMin)
        .Field("_thollAppearTimeMax", &T::_thollAppearTimeMax)
        .Field("_redHerringCountMin", &T::_redHerringCountMin)
        .Field("_redHerringCountMax", &T::_redHerringCountMax)
        .Field("_redHerringTimeline", &T::_redHerringTimeline)
        .Field("_warningTimelineSpeedMin", &T::_warningTimelineSpeedMin)
        .Field("_warningTimelineSpeedMax", &T::_warningTimelineSpeedMax)
        .Operation("CompleteGame", &T::CompleteGame);
}

void ThollsGame::Check() const
{
    if (!InteractionOf(_chargeDialInteraction) || !InteractionOf(_liftButtonInteraction))
        throw ContentError("\"_chargeDialInteraction\" and \"_liftButtonInteraction\" must each be an interaction");
    // Equal bounds are accepted and fix the value.
    if (_thollAppearTimeMax < _thollAppearTimeMin || _redHerringCountMax < _redHerringCountMin ||
        _warningTimelineSpeedMax < _warningTimelineSpeedMin)
        throw ContentError("each upper bound must be at least its lower bound");
}

Interaction* ThollsGame::InteractionOf(const Ref<Object>& object) const
{
    return object ? object->GetComponent<Interaction>() : nullptr;
}

// Null when there are no sections or the count has passed the last one.
ThollsGame::SectionDef* ThollsGame::currentSection()
{
    return size_t(_sectionsCompleted) < _section.size() ? &_section[_sectionsCompleted] : nullptr;
}

void ThollsGame::OnEnable()
{
    // Added once and kept, so enabling the object again does not stack a second action.
    if (!_rotateAction)
        _rotateAction = &object().AddComponent<VaskSnapRotateObjectControlAction>();
    // The handlers added here are taken off again in OnDisable, so that enabling the object a
    // second time does not make them answer an event twice.
    if (_rotateLeverChargeInteraction)
        if (Interaction* crank = _rotateLeverChargeInteraction->GetComponent<Interaction>())
            crank->onInteractionComplete.Add(this, &ThollsGame::OnChargeComplete);
    if (Interaction* button = InteractionOf(_liftButtonInteraction))
        button->onInteractionComplete.Add(this, &ThollsGame::OnLiftButtonPressed);
    if (_rotateLeverChargeInteraction) {
        _rotateLeverChargeInteraction->setChargeSpeed(_rotateLeverChargeSpeed);
        _rotateLeverChargeInteraction->setDischargeSpeed(_rotateLeverDischargeSpeed);
    }
    _main = StartRoutine(ThollsMain());
    _mainStarted = true;
    _redHerringAvailable = _redHerringTimeline;
    _sectionsCompleted = 0;
}

void ThollsGame::OnDisable()
{
    Log::Error(*this, "Gameobject destroyed!");
    if (_rotateLeverChargeInteraction)
        if (Interaction* crank = _rotateLeverChargeInteraction->GetComponent<Interaction>())
            crank->onInteractionComplete.Remove(this, &ThollsGame::OnChargeComplete);
    if (Interaction* button = InteractionOf(_liftButtonInteraction))
        button->onInteractionComplete.Remove(this, &ThollsGame::OnLiftButtonPressed);
    // The flag is cleared as it is read, so the routine is stopped once for each start. With
    // nothing left to run the cycle, no tholl may keep its leave to kill.
    if (std::exchange(_mainStarted, false)) {
        _main.Stop();
        SetAllowKill(false);
    }
}

void ThollsGame::SetLightsOn(bool on) const
{
    for (const Ref<OstrelTholl>& tholl : _thollPath)
        if (tholl)
            tholl->setLightsOn(on);
}

void ThollsGame::SetAllowKill(bool allow) const
{
    for (const Ref<OstrelTholl>& tholl : _thollPath)
        if (tholl)
            tholl->setAllowKill(allow);
}

// Disarms the tholls at once but leaves the ending to OnFrame, which may have to wait for a
// blackout to pass. It is also exposed as an operation, so it does not depend on the sections.
void ThollsGame::CompleteGame()
{
    _gameCompleted = true;
    SetAllowKill(false);
}

void ThollsGame::OnChargeComplete(Tracked*, Interaction&)
{
    const SectionDef* section = currentSection();
    StartRoutine(ResetSwitchAfterDelay(section ? section->_switchResetTime : 0));
}

void ThollsGame::OnLiftButtonPressed(Tracked*, Interaction&)
{
    const Interaction* dial = InteractionOf(_chargeDialInteraction);
    // A press counts only when the dial is complete and no reset is pending.
    if (_lockout || !dial || !dial->isInteractionComplete())
        return;
    if (_section.empty()) {
        _gameCompleted = true;
        CompleteGame();
        return;
    }
    SectionDef& section = *currentSection();
    if (section._sectionEnable)
        section._sectionEnable->SetActive(true);
    if (section._sectionComplete)
        section._sectionComplete->Play();
    // A press does not move the count; ResetSwitchAfterDelay does that after a charge. With 3
    // sections, the press that ends the game is one made while the count is 2.
    if (_sectionsCompleted + 1 == int(_section.size())) {
        _gameCompleted = true;
        CompleteGame();
    }
}

// Plays the red herrings first, which are blackouts without a tholl, and then cycles without end
// until OnFrame or OnDisable stops it.
Routine ThollsGame::ThollsMain()
{
    _interruptable = true;
    // The integer range excludes its upper bound, hence the + 1: bounds of 1 and 3 become Range(1,
    // 4) and give 1, 2 or 3 rounds.
    const int redHerrings = Random::Range(_redHerringCountMin, _redHerringCountMax + 1);
    for (int round = 0; round < redHerrings; ++round) {
        const Routine wait = ThollWait(_thollAppearTimeMin, _thollAppearTimeMax);
        co_await wait;
        // Holds back the ending in OnFrame until the lights are on again.
        _interruptable = false;
        const Routine off = LightsOff();
        co_await off;
        const Routine on = LightsOn();
        co_await on;
        _interruptable = true;
        // Each timeline is played once and then dropped. When the list runs out, the remaining
        // rounds are just blackouts. The iterator is held across the wait, so nothing may change
        // the list before the erase.
        if (!_redHerringAvailable.empty()) {
            const auto picked = _redHerringAvailable.begin() + Random::Range(0, int(_redHerringAvailable.size()));
            const Routine play = PlayThrough(*picked);
            co_await play;
            _redHerringAvailable.erase(picked);
        }
    }

    Ref<OstrelTholl> current;
    bool maySwitch = true;
    bool firstPass = true;
    const Routine firstWait = ThollWait(_thollAppearTimeMin, _thollAppearTimeMax);
    co_await firstWait;
    for (;;) {
        if (_globalHintTimeline) {
            const Routine warning =
                PlayThrough(_globalHintTimeline, Random::Range(_warningTimelineSpeedMin, _warningTimelineSpeedMax));
            co_await warning;
        }
        if (current)
            current->setLightsOn(false);
        _interruptable = false;
        const Routine off = LightsOff();
        co_await off;

        // The exchange takes place while the lights are out. The present tholl is disarmed, and it
        // leaves only if canSwitchPath() allows it; otherwise it stays current for another pass.
        if (current) {
            current->setAllowKill(false);
            maySwitch = current->canSwitchPath();
            if (maySwitch)
                current->Disappear();
        }

        // The room is lit again before the routine idles with _interruptable set, waiting for
        // OnFrame to stop it. No further tholl is armed.
        if (_gameCompleted) {
            const Routine on = LightsOn();
            co_await on;
            for (;;) {
                co_await EndOfFrame();
                _interruptable = true;
            }
        }

        if (!_thollPath.empty()) {
            if (maySwitch) {
                // An empty place in the path gives a pass without a tholl. maySwitch is then still
                // true, so the next pass draws again.
                current = _thollPath[Random::Range(0, int(_thollPath.size()))];
                if (current) {
                    current->Appear();
                    current->setLightsOn(false);
                }
            }
            if (current)
                current->setAllowKill(true);
        }
        // The first tholl stays where it appeared for one pass. From the second pass on, the
        // current one advances by 1 in the dark, even if it has only just appeared.
        if (!firstPass && current)
            current->Advance(1);
        firstPass = false;

        const Routine on = LightsOn();
        co_await on;
        _interruptable = true;
        if (current)
            current->setLightsOn(true);
        const Routine wait = ThollWait(_thollAppearTimeMin, _thollAppearTimeMax);
        co_await wait;
    }
}

// Waits for a random time between the bounds. _allowLeverReset is true meanwhile because this loop
// is the one place that reads a stun request.
Routine ThollsGame::ThollWait(float min, float max)
{
    const float wait = Random::Range(min, max);
    float timer = 0;
    _allowLeverReset = true;
    while (timer < wait) {
        // Only frames of this loop are counted, so a stun prolongs the wait: 7 seconds with a stun
        // of 3 last about 10, plus the light timelines.
        timer += Time::delta();
        co_await EndOfFrame();
        // The request is read and cleared in one step, so it brings a single stun.
        if (std::exchange(_thollStunNeeded, false)) {
            SetLightsOn(false);
            const Routine stun = ThollStun();
            co_await stun;
            SetLightsOn(true);
        }
    }
    _allowLeverReset = false;
}

Routine ThollsGame::ThollStun()
{
    const Routine off = LightsOff();
    co_await off;
    if (_thollStunTimeline) {
        _thollStunTimeline->setSpeed(1);
        _thollStunTimeline->Play();
    }
    // The darkness is held for _thollStunTime, whatever the length of the stun timeline.
    co_await Seconds(_thollStunTime);
    const Routine on = LightsOn();
    co_await on;
}

Routine ThollsGame::LightsOff()
{
    PlaySound(_lightOffSound, _lightOffSoundEffectName);
    const Routine play = PlayThrough(_mainLightOffTimeline);
    co_await play;
    // Done after the timeline, so the objects are still active while it plays. LightsOn goes the
    // other way and activates them first.
    SetActive(_disableLightsOff, false);
}

Routine ThollsGame::LightsOn()
{
    SetActive(_disableLightsOff, true);
    PlaySound(_lightOnSound, _lightOnSoundEffectName);
    const Routine play = PlayThrough(_mainLightOnTimeline);
    co_await play;
    // Both directors are stopped, so the next change of the lights starts with neither running.
    for (const Ref<PlayableDirector>& director : {_mainLightOffTimeline, _mainLightOnTimeline})
        if (director)
            director->Stop();
}

// The clip and the named effect are independent, and both may sound. An effect without a name is
// passed over.
void ThollsGame::PlaySound(const AudioClipPtr& clip, const SoundEffect& effect)
{
    if (_audioSource) {
        _audioSource->clip = clip;
        _audioSource->Play();
    }
    if (!effect.name().value().empty())
        effect.Play(transform());
}

Routine ThollsGame::ResetSwitchAfterDelay(float delay)
{
    _lockout = true;
    if (const SectionDef* section = currentSection())
        Restart(section->_liftActivateDelayStart.get());
    const double start = Time::now();
    for (;;) {
        co_await EndOfFrame();
        // Both conditions must hold. If a delay of 4 seconds runs out during a blackout, the reset
        // is put off until the next ThollWait.
        if (Time::now() < start + delay || !_allowLeverReset)
            continue;
        // Looked up again after the wait, and before the count moves, so these are the timelines
        // of the section that was charged.
        if (const SectionDef* section = currentSection()) {
            if (section->_liftActivateDelayStart)
                section->_liftActivateDelayStart->Stop();
            _thollStunNeeded = true;
            Restart(section->_liftActivateDelayComplete.get());
        } else {
            _thollStunNeeded = true;
        }
        // Holding the count at the last section keeps currentSection() from running out, and
        // OnLiftButtonPressed dereferences its result on the strength of that.
        if (!isLastSection())
            ++_sectionsCompleted;
        _lockout = false;
        co_return;
    }
}

void ThollsGame::OnFrame()
{
    // The death of the player ends the cycle, so no further blackout follows.
    if (const HealthBar* player = HealthBar::playerHealthBar(); player && !player->alive())
        _main.Stop();

    // _startedCompleteTimeline lets this happen once, and the frames after it only follow the
    // closing timeline.
    if (_gameCompleted && _interruptable && !_startedCompleteTimeline) {
        _main.Stop();
        if (_completeGameTimeline) {
            _completeGameTimeline->Stop();
            _completeGameTimeline->setTime(0);
            _completeGameTimeline->Play();
        }
        _startedCompleteTimeline = true;
    }
    if (!_startedCompleteTimeline)
        return;

    PlayableDirector* winning = _completeGameTimeline.get();
    const bool playing = winning && winning->isPlaying();
    // A missing or stopped timeline counts as finished, so with none set the game closes in the
    // same frame.
    if (!playing || winning->time() == winning->duration()) {
        object().SetActive(false);
        SetActive(_completeGameEnable, true);
        if (_resetLiftButtonFailTimeline)
            _resetLiftButtonFailTimeline->Play();
    }
    // The tholls are reset once, past the middle of the closing timeline: after second 4 of 8.
    if (!_resetCompleted && playing && winning->time() > winning->duration() / 2) {
        for (const Ref<OstrelTholl>& tholl : _thollPath)
            if (tholl)
                tholl->Reset();
        _resetCompleted = true;
    }
    // Drains the lever during the ending and stops at 0. At a rate of 0.5 and a frame of 0.1
    // seconds, 0.3 falls to 0.25 and 0.02 falls to 0.
    if (_rotateLeverChargeInteraction)
        _rotateLeverChargeInteraction->setValue(
            std::max(0.f, _rotateLeverChargeInteraction->value() - _completeGameTimelineDischargeRate * Time::delta()));
}

}
