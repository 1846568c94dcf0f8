/*
 * Runs a quiz in which an audio clip plays and the player answers by bringing a listed object to
 * the camera and then working the handle. OnFrame drives m_gameState from Inactive through
 * StartingGame, then between WaitingOnAnswer and AnswerFeedback until every object has been asked,
 * and last to GameWon, or to GameLost and back to Inactive. An answer is right when
 * m_currentMinigameObjectIndex, set by the flight callback, equals m_currentAudioIndex. Question
 * clips and feedback sounds share m_audioSource, and the states share m_internalTimer. Once facts
 * are unlocked, an object brought up while Inactive has its facts shown.
 */
#include "game/minigames/MinigameController.h"

#include "engine/data/ContentError.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Random.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/interaction/FlyToCameraHelper.h"
#include "game/minigames/Remarks.h"

namespace qel {
namespace {

constexpr PropertyId kEmissionMap = "_EmissionMap";
constexpr float kFeedbackSeconds = 5;
constexpr float kFactSeconds = 5;
constexpr float kLineMinimumSeconds = 1.5f;

SaveManager* Save()
{
    return GlobalsManager::FindSaveManager();
}

bool IsUnlocked(std::string_view feature)
{
    const SaveManager* saveManager = Save();
    return saveManager && saveManager->IsFeatureUnlocked(feature);
}

// Null for an empty list, so the caller shows nothing. Otherwise the pointer leads into the list
// itself and is good only while the list is unchanged.
const LocalisedString* RandomLine(const std::vector<LocalisedString>& lines)
{
    return lines.empty() ? nullptr : &lines[Random::Range(0, int(lines.size()))];
}

}

void MinigameAudioSubtitle::Describe(TypeBuilder<MinigameAudioSubtitle>& type)
{
    type.Field("m_subtitleString", &MinigameAudioSubtitle::m_subtitleString)
        .Field("m_subtitleTime", &MinigameAudioSubtitle::m_subtitleTime);
}

void MinigameAudioClip::Describe(TypeBuilder<MinigameAudioClip>& type)
{
    type.Field("m_audioClip", &MinigameAudioClip::m_audioClip).Field("m_subtitles", &MinigameAudioClip::m_subtitles);
}

// Rewinds the subtitles along with the clip. With no clip set, the source is still stopped and
// left without one.
void MinigameAudioClip::Play(AudioSource& source)
{
    source.Stop();
    m_nextSubtitleIndex = 0;
    source.clip = m_audioClip;
    if (m_audioClip)
        source.Play();
}

void MinigameAudioClip::Stop(AudioSource& source)
{
    source.Stop();
    HideSubtitle();
}

// Has to be called each frame while the clip plays, as the subtitles follow the source's own time.
// Once the source has stopped or been given another clip, the line on display is taken down.
void MinigameAudioClip::Update(AudioSource& source)
{
    if (!source.isPlaying() || !m_audioClip || source.clip != m_audioClip)
        return HideSubtitle();

    // Only the next subtitle is tested, and one at most is passed in a frame, so m_subtitles must
    // be in order of time. With times 0, 2.5 and 6, the second line replaces the first at the
    // first frame from 2.5 seconds on.
    if (m_nextSubtitleIndex < std::ssize(m_subtitles) &&
        source.time() >= m_subtitles[m_nextSubtitleIndex].m_subtitleTime) {
        HideSubtitle();
        // An empty line shows nothing but has already removed the one before it, so it can be used
        // to end a subtitle early.
        if (const LocalisedString& line = m_subtitles[m_nextSubtitleIndex].m_subtitleString; !line.empty())
            if (Subtitles* subtitles = Subtitles::instance())
                m_currentSubtitleId = subtitles->Show(line, kLineMinimumSeconds, 0, false, remarks::kColour);
        ++m_nextSubtitleIndex;
    }
}

void MinigameAudioClip::HideSubtitle()
{
    // The exchange forgets the id as it is used, so a later call cannot hide the same subtitle
    // again; -1 means that none is up.
    remarks::Hide(std::exchange(m_currentSubtitleId, -1));
}

void MinigameObject::Describe(TypeBuilder<MinigameObject>& type)
{
    type.Field("m_name", &MinigameObject::m_name)
        .Field("m_gameObject", &MinigameObject::m_gameObject)
        .Field("m_texture", &MinigameObject::m_texture)
        .Field("m_matchingAudioClip", &MinigameObject::m_matchingAudioClip)
        .Field("m_factSubtitles", &MinigameObject::m_factSubtitles);
}

void MinigameController::Describe(TypeBuilder<MinigameController>& type)
{
    using T = MinigameController;
    type.Field("m_screenTarget", &T::m_screenTarget)
        .Field("m_defaultTexture", &T::m_defaultTexture)
        .Field("m_audioSource", &T::m_audioSource)
        .Field("m_controlsSource", &T::m_controlsSource)
        .Field("m_minigameObjects", &T::m_minigameObjects)
        .Field("m_minigamePrompt", &T::m_minigamePrompt)
        .Field("m_postGameTerminalCollider", &T::m_postGameTerminalCollider)
        .Field("m_handleNoise", &T::m_handleNoise)
        .Field("m_dialNoise", &T::m_dialNoise)
        .Field("m_positiveSound", &T::m_positiveSound)
        .Field("m_negativeSound", &T::m_negativeSound)
        .Field("m_positiveFeedback", &T::m_positiveFeedback)
        .Field("m_negativeFeedback", &T::m_negativeFeedback)
        .Field("m_trackSkipDelay", &T::m_trackSkipDelay)
        .Field("m_feedbackDelay", &T::m_feedbackDelay)
        .Field("m_feedbackLength", &T::m_feedbackLength)
        .Operation("HandleActivation", &T::HandleActivation)
        .Operation("NextAudioClipActive", &T::NextAudioClipActive)
        .Operation("PreviousAudioClipActive", &T::PreviousAudioClipActive);
}

void MinigameController::Check() const
{
    if (!m_screenTarget || !m_audioSource || !m_controlsSource)
        throw ContentError("MinigameController needs \"m_screenTarget\", \"m_audioSource\" and \"m_controlsSource\"");
    if (m_minigameObjects.empty())
        throw ContentError("MinigameController has no \"m_minigameObjects\" to ask about");
    for (const MinigameObject& item : m_minigameObjects)
        if (item.m_name.empty() || !item.m_gameObject)
            throw ContentError("each of \"m_minigameObjects\" needs an \"m_name\" and an \"m_gameObject\"");
}

void MinigameController::OnCreate()
{
    const SaveManager* saveManager = Save();
    for (MinigameObject& item : m_minigameObjects) {
        if (!item.m_gameObject)
            continue;
        // m_name is the key looked up among the found objects in the save: a name that differs
        // from the recorded one keeps the object hidden until a game starts. Without a save
        // manager all of them are hidden.
        if (!(saveManager && saveManager->IsHiddenObjectFound(item.m_name)))
            item.m_gameObject->SetActive(false);
        if (auto* flight = item.m_gameObject->GetComponent<FlyToCameraHelper>()) {
            // The callbacks hold a Ref and test it, so a flight that outlives this controller does
            // nothing here.
            flight->AddFlyCallback([self = Ref(*this)](Object& object) {
                if (self)
                    self->SetCurrentObject(object);
            });
            flight->AddFinishedCallback([self = Ref(*this)](Object& object) {
                if (self)
                    self->StopFactSubtitles(object);
            });
        }
    }
    if (m_screenTarget)
        m_screenMaterial = m_screenTarget->material();
}

void MinigameController::OnEnable()
{
    // Read again at each enabling, for the last object may have been found in this level since the terminal was made.
    if (m_gameState != MinigameState::Inactive)
        return;
    m_minigameUnlocked = IsUnlocked("KZO_Minigame");
    m_factsUnlocked = IsUnlocked("KZO_Minigame_Completed");
    PlayPrompt(m_minigameUnlocked);
}

MinigameObject* MinigameController::currentAudio()
{
    return m_currentAudioIndex >= 0 && m_currentAudioIndex < std::ssize(m_minigameObjects)
               ? &m_minigameObjects[m_currentAudioIndex]
               : nullptr;
}

// The picture goes into the emission map too, so that the glow of the screen matches what it
// shows.
void MinigameController::ShowOnScreen(const TexturePtr& texture) const
{
    if (!m_screenMaterial)
        return;
    m_screenMaterial->setMainTexture(texture);
    m_screenMaterial->SetTexture(kEmissionMap, texture);
}

void MinigameController::PlayPrompt(bool play) const
{
    if (!m_minigamePrompt)
        return;
    if (play) {
        m_minigamePrompt->setEmissionEnabled(true);
        m_minigamePrompt->Play();
    } else {
        // Only the emission is switched off; the system itself is not told to stop.
        m_minigamePrompt->setEmissionEnabled(false);
    }
}

// The handle and the dial sound on their own source, which leaves the question clip and its timing
// on m_audioSource alone.
void MinigameController::PlayControlNoise(const AudioClipPtr& clip) const
{
    if (!m_controlsSource || !clip)
        return;
    m_controlsSource->Stop();
    m_controlsSource->clip = clip;
    m_controlsSource->Play();
}

// The handle does two jobs: it starts a game from Inactive if the quiz is unlocked, and hands in
// the current object while a question waits. Otherwise, or with no object chosen, only its noise
// is heard.
void MinigameController::HandleActivation()
{
    PlayControlNoise(m_handleNoise);
    if (m_gameState == MinigameState::Inactive && m_minigameUnlocked)
        return StartGame();
    if (m_gameState != MinigameState::WaitingOnAnswer || m_currentMinigameObjectIndex == -1)
        return;

    // The question is stopped before the source gets the feedback sound, because Stop also hides
    // the subtitle, and Update will not run for this clip in the next state.
    MinigameObject* asked = currentAudio();
    if (asked && m_audioSource)
        asked->m_matchingAudioClip.Stop(*m_audioSource);
    m_gameState = MinigameState::AnswerFeedback;
    ++m_questionsAnswered;
    m_internalTimer = m_feedbackLength;
    if (asked)
        asked->MarkAsAnswered();

    // Both are indices into m_minigameObjects, so the object that owns the clip being asked is its
    // right answer.
    const bool correct = m_currentMinigameObjectIndex == m_currentAudioIndex;
    if (correct)
        ++m_correctAnswers;
    if (m_audioSource)
        m_audioSource->clip = correct ? m_positiveSound : m_negativeSound;
    if (const LocalisedString* line = RandomLine(correct ? m_positiveFeedback : m_negativeFeedback))
        remarks::Show(*line, kFeedbackSeconds);
    if (m_audioSource && m_audioSource->clip)
        m_audioSource->PlayDelayed(m_feedbackDelay);

    ShowOnScreen(m_defaultTexture);
    // The choice is cleared, so the next question needs an object to be brought up again and the
    // handle alone cannot answer it.
    m_currentMinigameObjectIndex = -1;
}

void MinigameController::StartGame()
{
    m_gameState = MinigameState::StartingGame;
    m_currentMinigameObjectIndex = -1;
    ShowOnScreen(m_defaultTexture);
    if (m_screenTarget)
        m_screenTarget->object().SetActive(true);
    // A replay after a lost game passes here too, so every item is reset: MoveToUnansweredClip
    // skips those marked as answered. All objects are made active, even those not recorded as
    // found, since each is the answer to one question.
    for (MinigameObject& item : m_minigameObjects) {
        item.Reset();
        if (item.m_gameObject)
            item.m_gameObject->SetActive(true);
    }

    // The feature is unlocked by the long introduction itself, so later games get the short one.
    if (IsUnlocked("KZO_Minigame_LongIntro")) {
        remarks::Show("{S012652}", 6);
        m_internalTimer = 6;
    } else {
        remarks::Show("{S012651}", 8);
        remarks::Show("{S012674}", 8);
        if (SaveManager* saveManager = Save()) {
            saveManager->UnlockFeature("KZO_Minigame_LongIntro");
            saveManager->SaveData();
        }
        // The sum of the two remarks above, 8 + 8, just as the short introduction waits for its 6.
        m_internalTimer = 16;
    }
    PlayPrompt(false);
}

void MinigameController::OnFrame()
{
    const float delta = Time::delta();
    // Counted down in every state, so the pause between skips runs on during feedback.
    if (m_trackSkipTimer > 0)
        m_trackSkipTimer -= delta;

    switch (m_gameState) {
    case MinigameState::Inactive:
        if (m_showItemSubtitles && (m_internalTimer -= delta) <= 0)
            ShowFact();
        break;
    case MinigameState::StartingGame:
        if ((m_internalTimer -= delta) > 0 || m_minigameObjects.empty())
            break;
        m_gameState = MinigameState::WaitingOnAnswer;
        // The first question is drawn at random; after it MoveToUnansweredClip goes through the
        // list in order.
        m_currentAudioIndex = Random::Range(0, int(m_minigameObjects.size()));
        if (m_audioSource)
            m_minigameObjects[m_currentAudioIndex].m_matchingAudioClip.Play(*m_audioSource);
        m_questionsAnswered = 0;
        m_correctAnswers = 0;
        break;
    case MinigameState::WaitingOnAnswer:
        if (MinigameObject* asked = currentAudio(); asked && m_audioSource)
            asked->m_matchingAudioClip.Update(*m_audioSource);
        break;
    case MinigameState::AnswerFeedback:
        if ((m_internalTimer -= delta) <= 0)
            AnswerFeedbackOver();
        break;
    case MinigameState::GameLost:
        if (m_internalTimer <= 0) {
            m_gameState = MinigameState::Inactive;
            PlayPrompt(true);
        }
        break;
    case MinigameState::GameWon: break;
    }
}

// Decides what follows the feedback: another question while some are left, else the result. Only a
// full score wins, so with five objects four right answers lose the game.
void MinigameController::AnswerFeedbackOver()
{
    if (m_questionsAnswered < std::ssize(m_minigameObjects)) {
        m_gameState = MinigameState::WaitingOnAnswer;
        return MoveToUnansweredClip(1);
    }
    if (m_correctAnswers != m_questionsAnswered) {
        m_gameState = MinigameState::GameLost;
        remarks::Show("{S012657}", 5);
        return;
    }

    m_gameState = MinigameState::GameWon;
    remarks::Show("{S012656}", 5);
    remarks::Show("{S012658}", 8);
    remarks::Show("{S012659}", 10);
    m_factsUnlocked = true;
    if (SaveManager* saveManager = Save()) {
        saveManager->UnlockFeature("KZO_Minigame_Completed");
        saveManager->SetSettingsOption("KyrelVersion", 1, true);
    }
    if (m_postGameTerminalCollider)
        m_postGameTerminalCollider->setEnabled(true);
}

// Stops the current clip and plays the next unanswered one in the direction of step, which is 1 or
// -1. If the current item is the only one left, the search comes round to it and its clip starts
// again from the beginning.
void MinigameController::MoveToUnansweredClip(int step)
{
    const int count = int(m_minigameObjects.size());
    if (count == 0)
        return;
    if (MinigameObject* asked = currentAudio(); asked && m_audioSource)
        asked->m_matchingAudioClip.Stop(*m_audioSource);

    // At most once round: with every item answered it stays where it is.
    int index = std::clamp(m_currentAudioIndex, 0, count - 1);
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the sum from going negative: with five items, a step of -1 from 0
        // gives 4, and a step of 1 from 4 gives 0.
        index = (index + step + count) % count;
        if (!m_minigameObjects[index].IsAnswered())
            break;
    }
    m_currentAudioIndex = index;
    if (m_audioSource && !m_minigameObjects[index].IsAnswered())
        m_minigameObjects[index].m_matchingAudioClip.Play(*m_audioSource);
}

void MinigameController::Dial(int step)
{
    PlayControlNoise(m_dialNoise);
    if (m_gameState != MinigameState::WaitingOnAnswer || m_trackSkipTimer > 0)
        return;
    MoveToUnansweredClip(step);
    // The timer is at or a little below 0 here, and adding to it takes off the overshoot: -0.01
    // and a delay of 0.5 leave 0.49.
    m_trackSkipTimer += m_trackSkipDelay;
}

void MinigameController::NextAudioClipActive()
{
    Dial(1);
}

void MinigameController::PreviousAudioClipActive()
{
    Dial(-1);
}

// Called as an object flies to the camera. Objects outside the list are ignored; for the others
// the index is recorded in any state, while the screen changes only during a question.
void MinigameController::SetCurrentObject(Object& object)
{
    const auto item = std::ranges::find_if(
        m_minigameObjects, [&](const MinigameObject& each) { return each.m_gameObject.get() == &object; });
    if (item == m_minigameObjects.end())
        return;
    m_currentMinigameObjectIndex = int(item - m_minigameObjects.begin());

    if (m_gameState == MinigameState::WaitingOnAnswer) {
        ShowOnScreen(item->m_texture);
    } else if (m_gameState == MinigameState::Inactive && m_factsUnlocked) {
        if (!item->m_factSubtitles.empty()) {
            // ShowFact steps forward before it shows, so -1 makes it begin with the first fact.
            m_factSubtitleIndex = -1;
            ShowFact();
            m_showItemSubtitles = true;
        }
        // Update is not called while Inactive, so the clip's own subtitles do not appear and the
        // facts are the text that goes with it.
        if (m_audioSource)
            item->m_matchingAudioClip.Play(*m_audioSource);
    }
}

// Shows the next fact and sets the timer by which OnFrame calls it again. Three facts run 0, 1, 2
// and then 0 again, until StopFactSubtitles clears the flag. An index out of range or an empty
// list ends the cycle.
void MinigameController::ShowFact()
{
    if (m_currentMinigameObjectIndex < 0 || m_currentMinigameObjectIndex >= std::ssize(m_minigameObjects)) {
        m_showItemSubtitles = false;
        return;
    }
    const std::vector<LocalisedString>& facts = m_minigameObjects[m_currentMinigameObjectIndex].m_factSubtitles;
    if (facts.empty()) {
        m_showItemSubtitles = false;
        return;
    }
    m_factSubtitleIndex = (m_factSubtitleIndex + 1) % int(facts.size());
    remarks::Show(facts[m_factSubtitleIndex], kFactSeconds);
    m_internalTimer = kFactSeconds;
}

// Only prevents further facts: the one on display runs out its time, and the clip is not stopped
// here.
void MinigameController::StopFactSubtitles(Object&)
{
    m_showItemSubtitles = false;
}

void MinigameController::PlayFeedback(AudioClipPtr clip, float)
{
    if (!m_audioSource)
        return;
    if (MinigameObject* asked = currentAudio())
        asked->m_matchingAudioClip.Stop(*m_audioSource);
    m_audioSource->clip = std::move(clip);
    if (m_audioSource->clip)
        m_audioSource->PlayDelayed(m_feedbackDelay);
}

}
