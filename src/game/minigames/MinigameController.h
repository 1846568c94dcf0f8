#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "game/text/LocalisedString.h"

namespace qel {

class AudioSource;
class Collider;
class Material;
class ParticleSystem;
class Renderer;

/// A line of a quiz clip, shown from a time into it.
struct MinigameAudioSubtitle {
    static void Describe(TypeBuilder<MinigameAudioSubtitle>& type);

    LocalisedString m_subtitleString;  ///< Empty clears the line before it until the next one.
    float m_subtitleTime = 0;          ///< Seconds into the clip.
};

/// A sound that the quiz asks about, with its timed lines.
struct MinigameAudioClip {
    static void Describe(TypeBuilder<MinigameAudioClip>& type);

    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void Update(AudioSource& source);

    AudioClipPtr m_audioClip;
    std::vector<MinigameAudioSubtitle> m_subtitles;

    int m_nextSubtitleIndex = 0;
    int m_currentSubtitleId = -1;  ///< The subtitle on show, or -1 for none.

private:
    void HideSubtitle();
};

/// One item of the quiz: a found object that stands on the terminal, and the sound that belongs to it.
struct MinigameObject {
    static void Describe(TypeBuilder<MinigameObject>& type);

    void MarkAsAnswered() { m_audioClipAnswered = true; }
    void Reset() { m_audioClipAnswered = false; }
    bool IsAnswered() const { return m_audioClipAnswered; }

    std::string m_name;  ///< The persisted name of its hidden object.
    Ref<Object> m_gameObject;
    TexturePtr m_texture;  ///< On the screen while it is inspected.
    MinigameAudioClip m_matchingAudioClip;
    std::vector<LocalisedString> m_factSubtitles;

    bool m_audioClipAnswered = false;
};

/// The quiz terminal. It plays the sound of a found object, and the player answers by inspecting the object it
/// belongs to and pulling the handle. Once every answer has been right, it tells facts about the objects instead.
class MinigameController final : public Component {
public:
    enum class MinigameState { Inactive, StartingGame, WaitingOnAnswer, AnswerFeedback, GameLost, GameWon };

    static void Describe(TypeBuilder<MinigameController>& type);

    /// Starts the quiz, or answers with the inspected item.
    void HandleActivation();
    void NextAudioClipActive();
    void PreviousAudioClipActive();

    void SetCurrentObject(Object& object);
    void StopFactSubtitles(Object& object);
    /// Stops the quiz's clip and plays the given one after the feedback delay. The delay given is not used.
    void PlayFeedback(AudioClipPtr clip, float delay);

    MinigameState gameState() const { return m_gameState; }
    int currentAudioIndex() const { return m_currentAudioIndex; }
    int currentObjectIndex() const { return m_currentMinigameObjectIndex; }
    int correctAnswers() const { return m_correctAnswers; }
    bool factsUnlocked() const { return m_factsUnlocked; }
    const std::vector<MinigameObject>& minigameObjects() const { return m_minigameObjects; }

    void Check() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    MinigameObject* currentAudio();
    void StartGame();
    void ShowOnScreen(const TexturePtr& texture) const;
    void PlayPrompt(bool play) const;
    void AnswerFeedbackOver();
    void ShowFact();
    /// Steps by one, either way, to the next item that has not been answered. Stays put when there is none.
    void MoveToUnansweredClip(int step);
    void Dial(int step);
    void PlayControlNoise(const AudioClipPtr& clip) const;

    Ref<Renderer> m_screenTarget;
    TexturePtr m_defaultTexture;
    Ref<AudioSource> m_audioSource;     ///< Plays the clips and the feedback.
    Ref<AudioSource> m_controlsSource;  ///< Plays the noises of the handle and the dial.
    std::vector<MinigameObject> m_minigameObjects;
    Ref<ParticleSystem> m_minigamePrompt;  ///< Invites the player to start.
    Ref<Collider> m_postGameTerminalCollider;
    AudioClipPtr m_handleNoise;
    AudioClipPtr m_dialNoise;
    AudioClipPtr m_positiveSound;
    AudioClipPtr m_negativeSound;
    std::vector<LocalisedString> m_positiveFeedback;
    std::vector<LocalisedString> m_negativeFeedback;
    float m_trackSkipDelay = 0;  ///< Seconds.
    float m_feedbackDelay = 0;
    float m_feedbackLength = 0;

    bool m_minigameUnlocked = false;
    bool m_factsUnlocked = false;
    std::shared_ptr<Material> m_screenMaterial;
    MinigameState m_gameState = MinigameState::Inactive;
    int m_currentMinigameObjectIndex = -1;  ///< The inspected item, or -1.
    int m_currentAudioIndex = -1;           ///< The item whose clip is asked.
    int m_questionsAnswered = 0;
    int m_correctAnswers = 0;
    float m_internalTimer = 0;
    float m_trackSkipTimer = 0;
    bool m_showItemSubtitles = false;
    int m_factSubtitleIndex = 0;
};

}
