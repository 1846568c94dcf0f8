/*
 * Runs a memory game as one long coroutine over a small state machine. OnFirstFrame picks the game
 * by name, draws the first sequence and starts RunGame, which takes each round through its start
 * timeline, highlights and play. _roundControl holds the sequence as indices into
 * _currentControlSet, and _currentHighlights runs parallel to it, so the two must stay in step.
 * ProcessGameplayImpl unlocks the controls, polls them at the end of each frame, locks them again
 * and leaves its verdict in _roundWon for RunGame to read.
 */
#include "game/minigames/SimonSaysGame.h"

#include "engine/data/ContentError.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Label.h"
#include "game/core/state/GameState.h"
#include "game/scripting/objects/ActivatorAsset.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

namespace {

/// Draws of one round after which a unique sequence takes a repeat.
constexpr int kMaxUniqueDraws = 200;

// Null both for an empty reference and for an object without an Interaction, so callers need a
// single test.
Interaction* InteractionOf(const Ref<Object>& object)
{
    return object ? object->GetComponent<Interaction>() : nullptr;
}

/// What makes a game unplayable on this set of controls, or nothing.
std::string ProblemWith(const SimonSaysGame::Game& game, int controlCount)
{
    if (game._round.empty())
        return fmt::format("the game \"{}\" has no rounds", game.name);
    for (size_t number = 0; number < game._round.size(); ++number) {
        const SimonSaysGame::Round& round = game._round[number];
        const auto where = [&] { return fmt::format("round {} of the game \"{}\"", number + 1, game.name); };
        // At least one control is what lets CreateNextRound call back() on the finished sequence.
        if (round.numControls < 1)
            return where() + " must have a numControls of 1 or more";
        // With 4 controls the values -1 to 3 pass: -1 leaves the last draw as it is, and 4 would
        // index past the set.
        if (round.finalControlIndex < -1 || round.finalControlIndex >= controlCount)
            return fmt::format("the finalControlIndex of {} is not a control of the set", where());
        // An index outside the set excludes nothing. It matters when it names the sole control,
        // because the draw loop in CreateNextRound could then reject every draw and never end.
        const bool ignoresOne = round.ignoreRandomControl >= 0 && round.ignoreRandomControl < controlCount;
        if (ignoresOne && controlCount == 1)
            return fmt::format("{} ignores the only control of the set", where());
    }
    return {};
}

}

void SimonSaysGame::Control::Describe(TypeBuilder<Control>& type)
{
    type.Field("_interaction", &Control::_interaction);
}

void SimonSaysGame::ControlSet::Describe(TypeBuilder<ControlSet>& type)
{
    type.Field("_control", &ControlSet::_control);
}

void SimonSaysGame::Round::Describe(TypeBuilder<Round>& type)
{
    using T = Round;
    type.Field("startTimeline", &T::startTimeline)
        .Field("numControls", &T::numControls)
        .Field("highlightsRemainDuringGameplay", &T::highlightsRemainDuringGameplay)
        .Field("highlightsRemainDuringInstruction", &T::highlightsRemainDuringInstruction)
        .Field("ordered", &T::ordered)
        .Field("uniqueControls", &T::uniqueControls)
        .Field("wrongControlFailsRound", &T::wrongControlFailsRound)
        .Field("keepPreviousRoundList", &T::keepPreviousRoundList)
        .Field("showOnlyFinalNControls", &T::showOnlyFinalNControls)
        .Field("finalControlIndex", &T::finalControlIndex)
        .Field("ignoreRandomControl", &T::ignoreRandomControl)
        .Field("timeLimit", &T::timeLimit)
        .Field("highlightShowTime", &T::highlightShowTime)
        .Field("successTimeline", &T::successTimeline)
        .Field("failTimeline", &T::failTimeline);
}

void SimonSaysGame::Game::Describe(TypeBuilder<Game>& type)
{
    type.Field("name", &Game::name)
        .Field("_round", &Game::_round)
        .Field("restartRoundOnFail", &Game::restartRoundOnFail);
}

void SimonSaysGame::Describe(TypeBuilder<SimonSaysGame>& type)
{
    using T = SimonSaysGame;
    type.Field("_controlSet", &T::_controlSet)
        .Field("_game", &T::_game)
        .Field("_gameToPlay", &T::_gameToPlay)
        .Field("_highlightTemplate", &T::_highlightTemplate)
        .Field("_failureCountStateName", &T::_failureCountStateName)
        .Field("_correctControlAudioClip", &T::_correctControlAudioClip)
        .Field("_correctControlSoundEffectName", &T::_correctControlSoundEffectName)
        .Field("_timeLimitElement", &T::_timeLimitElement)
        .Field("_timeLimitTimeline", &T::_timeLimitTimeline);
}

void SimonSaysGameCustomHighlight::Describe(TypeBuilder<SimonSaysGameCustomHighlight>& type)
{
    using T = SimonSaysGameCustomHighlight;
    type.Field("_highlightTemplate", &T::_highlightTemplate).Field("m_targetOverride", &T::m_targetOverride);
}

void SimonSaysGame::Check() const
{
    // The conditional yields a copy, and the const reference keeps that copy alive to the end of
    // the function.
    const auto& controls = _controlSet.empty() ? std::vector<Control>() : _controlSet.front()._control;
    if (controls.empty())
        throw ContentError("the first of _controlSet must have a control");
    for (const Control& control : controls)
        if (!InteractionOf(control._interaction))
            throw ContentError("every control of the set must be an object with an Interaction");
    for (const Game& game : _game)
        if (std::string problem = ProblemWith(game, int(controls.size())); !problem.empty())
            throw ContentError(problem);
}

void SimonSaysGame::OnFirstFrame()
{
    // The first game of that name is taken. _currentGame and _currentRound point into _game, so
    // that vector must not change once play has begun.
    const auto found = std::ranges::find(_game, _gameToPlay, &Game::name);
    _currentGame = found != _game.end() ? &*found : nullptr;
    _currentRound = nullptr;
    _currentControlSet = _controlSet.empty() ? std::vector<Control>() : _controlSet.front()._control;
    if (!_currentGame) {
        Log::Error(*this, "Cann't find game named {}", _gameToPlay);
        return;
    }
    // Content that the cooker would refuse: without a control to draw, a round could never be filled.
    if (_currentControlSet.empty()) {
        Log::Error(*this, "The memory game has no controls");
        return;
    }
    if (std::string problem = ProblemWith(*_currentGame, int(_currentControlSet.size())); !problem.empty()) {
        Log::Error(*this, "The memory game cannot start: {}", problem);
        return;
    }

    // The round and the state must be in place before the routine starts, since RunGame reads both
    // from its first step.
    CreateNextRound();
    SetState(State::RoundStart);
    LockControls(true);
    StartRoutine(RunGame());
}

void SimonSaysGame::LockControls(bool locked) const
{
    for (const Control& control : _currentControlSet)
        ActivatorBehaviour::EnableControllable(control._interaction.get(), !locked);
}

// Clears both the value of the controllable and the completion of the Interaction. A completion
// left over from an earlier attempt would count as a move in the first poll of
// ProcessGameplayImpl.
void SimonSaysGame::ResetControls() const
{
    for (const Control& control : _currentControlSet) {
        if (!control._interaction)
            continue;
        if (auto* controllable = control._interaction->GetComponent<DRELK_BaseControllable>())
            controllable->SetValue(0);
        if (Interaction* interaction = InteractionOf(control._interaction))
            interaction->Reset();
    }
}

// Moves to the next round, or to the first when there is no present one, and fills its sequence.
// RunGame must rule out the final round beforehand, as the new number is used as an index
// unchecked.
void SimonSaysGame::CreateNextRound()
{
    ResetControls();
    _currentRoundNumber = _currentRound ? _currentRoundNumber + 1 : 0;
    _currentRound = &_currentGame->_round[_currentRoundNumber];
    const Round& round = *_currentRound;

    // The old sequence is taken out, and at most numControls of its entries come back. From 2, 0,
    // 3 a round of 5 keeps all three and draws two more, while a round of 2 keeps 2, 0 and draws
    // none.
    std::vector<int> previous = std::exchange(_roundControl, {});
    if (round.keepPreviousRoundList && !previous.empty())
        _roundControl.assign(previous.begin(),
                             previous.begin() + std::min<ptrdiff_t>(round.numControls, std::ssize(previous)));

    const int count = int(_currentControlSet.size());
    int draws = 0;
    // Rejected draws count too, and from the 200th on a repeat is accepted, so a unique sequence
    // of 5 from a set of 3 controls still ends. The ignored control stays barred however many
    // draws it takes.
    while (std::ssize(_roundControl) < round.numControls) {
        const int draw = Random::Range(0, count);
        ++draws;
        if (draw == round.ignoreRandomControl)
            continue;
        if (round.uniqueControls && draws < kMaxUniqueDraws &&
            std::ranges::find(_roundControl, draw) != _roundControl.end())
            continue;
        _roundControl.push_back(draw);
    }
    // Overwrites the last entry instead of adding one, so the length stays at numControls. The
    // limits on random draws do not apply to it: it may be the ignored control.
    if (round.finalControlIndex != -1)
        _roundControl.back() = round.finalControlIndex;
}

void SimonSaysGame::SetState(State state)
{
    _state = state;
}

// The number counts from 0: of 3 rounds, number 2 is the final one.
bool SimonSaysGame::isFinalRound() const
{
    return _currentRoundNumber + 1 == std::ssize(_currentGame->_round);
}

// Each pass handles one state and awaits its work before setting the next. Only success in the
// final round completes the game. Failing that round without restartRoundOnFail ends the loop with
// _complete still false.
Routine SimonSaysGame::RunGame()
{
    while (_state != State::GameFinished) {
        switch (_state) {
        case State::RoundStart: {
            Routine start = PlayTimeline(_currentRound->startTimeline, false);
            co_await start;
            SetState(State::Highlight);
            break;
        }
        case State::Highlight: {
            Routine highlights = PlayHighlightsImpl();
            co_await highlights;
            SetState(State::Gameplay);
            break;
        }
        case State::Gameplay: {
            Routine gameplay = ProcessGameplayImpl();
            co_await gameplay;
            SetState(_roundWon ? State::RoundSuccess : State::RoundFailed);
            break;
        }
        case State::RoundSuccess: {
            Routine success = PlayTimeline(_currentRound->successTimeline, true);
            co_await success;
            if (!isFinalRound()) {
                CreateNextRound();
                SetState(State::RoundStart);
            } else {
                SetState(State::GameFinished);
                // Set before the event is raised, so a listener that asks isInteractionComplete()
                // gets true.
                _complete = true;
                onInteractionComplete.Raise(this, *this);
            }
            break;
        }
        case State::RoundFailed: {
            // A failure can leave highlights standing for entries not yet done. A success leaves
            // none, as each went with its entry or all went before play began.
            DestroyHighlights();
            IncrementFailureCount();
            Routine fail = PlayTimeline(_currentRound->failTimeline, true);
            co_await fail;
            if (_currentGame->restartRoundOnFail) {
                // A retry returns to Highlight, so the same sequence is shown again without the
                // start timeline. The reset is needed here because CreateNextRound, which
                // otherwise does it, is not called.
                ResetControls();
                SetState(State::Highlight);
            } else if (!isFinalRound()) {
                CreateNextRound();
                SetState(State::RoundStart);
            } else {
                SetState(State::GameFinished);
            }
            break;
        }
        case State::GameFinished: break;
        }
    }
}

Routine SimonSaysGame::PlayTimeline(Ref<PlayableDirector> director, bool activate)
{
    if (!director)
        co_return;
    if (activate)
        director->object().SetActive(true);
    // Cleared before Play, so that the flag of an earlier timeline does not end this wait and a
    // stop during Play is not lost.
    _timelineStopped = false;
    director->stopped.Add(this, &SimonSaysGame::TimelineStopped);
    director->Play();
    while (!_timelineStopped)
        co_await NextFrame();
}

void SimonSaysGame::TimelineStopped(PlayableDirector& director)
{
    // The handler takes itself off again, so a director that is played for several rounds does not
    // gather one for each run.
    director.stopped.Remove(this, &SimonSaysGame::TimelineStopped);
    _timelineStopped = true;
}

Routine SimonSaysGame::PlayHighlightsImpl()
{
    const Round& round = *_currentRound;
    _currentHighlights.clear();
    int first = 0;
    // Of 5 entries with showOnlyFinalNControls at 2, first is 3 and entries 3 and 4 are lit. With
    // 8 it is held at 0, and all are lit.
    if (round.showOnlyFinalNControls > 0)
        first = std::max(0, int(_roundControl.size()) - round.showOnlyFinalNControls);
    // Entries that are not shown get empty places, so that a place in this list and an entry of
    // _roundControl share one index. ProcessGameplayImpl relies on it.
    _currentHighlights.resize(first);

    for (size_t entry = first; entry < _roundControl.size(); ++entry) {
        const Ref<Object> control = _currentControlSet[_roundControl[entry]]._interaction;
        // The place is added before the control is tested, so a missing control does not shift
        // those after it.
        _currentHighlights.emplace_back();
        if (!control)
            continue;
        TemplatePtr highlight = _highlightTemplate;
        Transform* target = &control->transform();
        // A custom highlight replaces the shared template even when its own is empty. The control
        // is then not lit, but its show time still passes.
        if (const auto* custom = control->GetComponent<SimonSaysGameCustomHighlight>()) {
            highlight = custom->highlightTemplate();
            if (custom->TargetOverride())
                target = custom->TargetOverride();
        }
        if (highlight)
            _currentHighlights.back() = Instantiate(highlight, {target->position(), target->rotation()});
        co_await Seconds(round.highlightShowTime);
        // Here each highlight goes before the next appears, which leaves
        // highlightsRemainDuringGameplay nothing to keep.
        if (!round.highlightsRemainDuringInstruction)
            if (const Ref<Object> shown = std::exchange(_currentHighlights.back(), nullptr))
                shown->Destroy();
    }

    if (!round.highlightsRemainDuringGameplay)
        DestroyHighlights();
}

// False for a control without an Interaction, so an entry that names one is never done.
bool SimonSaysGame::IsComplete(int controlIndex) const
{
    const Interaction* interaction = InteractionOf(_currentControlSet[controlIndex]._interaction);
    return interaction && interaction->isInteractionComplete();
}

Routine SimonSaysGame::ProcessGameplayImpl()
{
    const Round& round = *_currentRound;
    LockControls(false);
    // One flag for each entry, not for each control. A flag once set stays set, so a control that
    // later returns to rest does not lose its entry.
    std::vector<bool> done(_roundControl.size(), false);
    const double start = Time::now();
    bool complete = false;
    size_t nextIndex = 0;
    bool failed = false;

    if (_timeLimitTimeline) {
        _timeLimitTimeline->object().SetActive(true);
        _timeLimitTimeline->setUpdateMode(DirectorUpdateMode::GameTime);
        _timeLimitTimeline->RebuildGraph();
        // Speed 0 keeps the director from advancing by itself, since the loop below sets its time
        // from the elapsed share of the limit.
        _timeLimitTimeline->setSpeed(0);
        _timeLimitTimeline->Play();
    }

    while (true) {
        co_await EndOfFrame();
        const double elapsed = Time::now() - start;

        bool anyDone = false;
        for (size_t entry = 0; entry < _roundControl.size(); ++entry) {
            if (done[entry] || !IsComplete(_roundControl[entry]))
                continue;
            done[entry] = anyDone = true;
            if (round.highlightsRemainDuringGameplay && entry < _currentHighlights.size())
                if (const Ref<Object> shown = std::exchange(_currentHighlights[entry], nullptr))
                    shown->Destroy();
        }

        // A completed control that is nowhere in the sequence fails the round, whether or not the
        // round is ordered.
        if (round.wrongControlFailsRound)
            for (int control = 0; control < std::ssize(_currentControlSet); ++control)
                if (IsComplete(control) && std::ranges::find(_roundControl, control) == _roundControl.end())
                    failed = true;

        if (round.ordered) {
            // An entry done ahead of its turn fails the round. With the sequence 3, 1, 2 and
            // nextIndex 0, completing control 1 sets done[1], and the scan, which starts at entry
            // 1, finds it.
            if (round.wrongControlFailsRound)
                for (size_t entry = nextIndex + 1; entry < done.size(); ++entry)
                    failed = failed || done[entry];
            // Moves at most one place a frame. Without wrongControlFailsRound, entries done early
            // simply wait until those before them are done.
            if (nextIndex < done.size() && done[nextIndex])
                ++nextIndex;
            complete = nextIndex == done.size();
        } else {
            complete = std::ranges::all_of(done, std::identity());
        }

        // One sound for a frame, however many entries were done in it, and none in a frame that
        // fails the round.
        if (anyDone && !failed) {
            auto* source = GetComponent<AudioSource>();
            if (source && _correctControlAudioClip) {
                source->clip = _correctControlAudioClip;
                source->Play();
            }
            _correctControlSoundEffectName.Play(transform());
        }

        // A round without a limit leaves both displays alone: its director would be scrubbed to a time divided by 0,
        // and its text would count below zero.
        if (round.timeLimit > 0) {
            // After 5 seconds of a limit of 20, a director 10 seconds long stands at 10 * 5 / 20 =
            // 2.5, and the label reads 15.00.
            if (_timeLimitTimeline)
                _timeLimitTimeline->setTime(_timeLimitTimeline->duration() * elapsed / round.timeLimit);
            if (_timeLimitElement)
                _timeLimitElement->setText(fmt::format("{:.2f}", round.timeLimit - elapsed));
        }

        if (complete || failed || (round.timeLimit > 0 && elapsed >= round.timeLimit))
            break;
    }
    // Running out of time leaves complete false and loses the round, but a sequence finished in
    // that same frame still wins.
    _roundWon = complete;

    if (_timeLimitElement)
        _timeLimitElement->setText("");
    if (_timeLimitTimeline)
        _timeLimitTimeline->object().SetActive(false);
    LockControls(true);
}

void SimonSaysGame::DestroyHighlights()
{
    // The exchange empties the list before the objects are destroyed, so a second call finds
    // nothing to do.
    for (const Ref<Object>& highlight : std::exchange(_currentHighlights, {}))
        if (highlight)
            highlight->Destroy();
}

void SimonSaysGame::IncrementFailureCount() const
{
    if (_failureCountStateName.empty())
        return;
    // A counter that has not been set reads as 0, so the first failure stores 1.
    if (GameState* state = GameState::instance())
        state->Set(_failureCountStateName, Value(state->Get(_failureCountStateName, 0).counter() + 1));
}

}
