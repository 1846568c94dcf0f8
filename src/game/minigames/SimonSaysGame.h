#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "game/audio/SoundEffect.h"
#include "game/interaction/Interaction.h"

namespace qel {

class Label;
class PlayableDirector;

/// A memory game on a panel of controls. Each round lights a sequence of them, and the player then works them, in
/// order or not as the round says. Winning the last round completes it.
class SimonSaysGame final : public Component, public Interaction {
public:
    enum class State { RoundStart, Highlight, Gameplay, RoundSuccess, RoundFailed, GameFinished };

    struct Control {
        static void Describe(TypeBuilder<Control>& type);

        Ref<Object> _interaction;  ///< Carries an Interaction, and may carry a controllable.
    };

    struct ControlSet {
        static void Describe(TypeBuilder<ControlSet>& type);

        std::vector<Control> _control;
    };

    struct Round {
        static void Describe(TypeBuilder<Round>& type);

        Ref<PlayableDirector> startTimeline;  ///< The round waits until it stops.
        int numControls = 1;
        bool highlightsRemainDuringGameplay = false;
        bool highlightsRemainDuringInstruction = false;
        bool ordered = false;
        bool uniqueControls = false;
        bool wrongControlFailsRound = false;
        bool keepPreviousRoundList = false;
        int showOnlyFinalNControls = 0;  ///< When not 0, only the last so many are lit: the rest are remembered.
        int finalControlIndex = -1;      ///< When not -1, the last of the sequence is this control.
        int ignoreRandomControl = -1;    ///< When not -1, this control is never drawn at random.
        float timeLimit = 0;             ///< Seconds. 0 or less is none.
        float highlightShowTime = 1;
        Ref<PlayableDirector> successTimeline;
        Ref<PlayableDirector> failTimeline;
    };

    struct Game {
        static void Describe(TypeBuilder<Game>& type);

        std::string name;
        std::vector<Round> _round;
        bool restartRoundOnFail = false;  ///< Otherwise a failed round gives way to the next.
    };

    static void Describe(TypeBuilder<SimonSaysGame>& type);

    bool isInteractionComplete() const override { return _complete; }
    void Reset() override {}

    State state() const { return _state; }
    /// The present round's sequence, as places in the control set.
    const std::vector<int>& roundControl() const { return _roundControl; }

    void Check() const override;
    void OnFirstFrame() override;

private:
    void LockControls(bool locked) const;
    void ResetControls() const;
    void CreateNextRound();
    void SetState(State state);
    Routine RunGame();
    Routine PlayTimeline(Ref<PlayableDirector> director, bool activate);
    void TimelineStopped(PlayableDirector& director);
    Routine PlayHighlightsImpl();
    Routine ProcessGameplayImpl();
    void DestroyHighlights();
    void IncrementFailureCount() const;
    bool isFinalRound() const;
    bool IsComplete(int controlIndex) const;

    std::vector<ControlSet> _controlSet;  ///< Only the first is used.
    std::vector<Game> _game;
    std::string _gameToPlay;
    TemplatePtr _highlightTemplate;  ///< Placed over a control while it is lit.
    std::string _failureCountStateName;
    AudioClipPtr _correctControlAudioClip;
    SoundEffect _correctControlSoundEffectName;
    Ref<Label> _timeLimitElement;
    Ref<PlayableDirector> _timeLimitTimeline;  ///< Scrubbed from its start to its end over the time limit.

    std::vector<int> _roundControl;
    std::vector<Ref<Object>> _currentHighlights;  ///< One place for each entry of the sequence.
    State _state = State::RoundStart;
    std::vector<Control> _currentControlSet;
    const Round* _currentRound = nullptr;
    int _currentRoundNumber = 0;
    const Game* _currentGame = nullptr;
    bool _complete = false;
    bool _roundWon = false;
    bool _timelineStopped = false;
};

/// Gives the control that it is on a highlight of its own, and a place for it.
class SimonSaysGameCustomHighlight final : public Component {
public:
    static void Describe(TypeBuilder<SimonSaysGameCustomHighlight>& type);

    const TemplatePtr& highlightTemplate() const { return _highlightTemplate; }
    Transform* TargetOverride() const { return m_targetOverride.get(); }

private:
    TemplatePtr _highlightTemplate;
    Ref<Transform> m_targetOverride;  ///< Where the highlight goes, if not on the control.
};

}
