/*
 * Drives an animator flag, a timeline, an object's active state and a video player as dialogue
 * starts and finishes on a character. Each of the four is optional and skipped when unset.
 * DialogueSystem calls OnDialogueStart and later OnDialogueFinish, and outside such a pair an idle
 * video loops. _startedIdleLoop links the two halves: OnFrame replaces a stopped video only while
 * that flag is set.
 */
#include "game/text/dialogue/DialogueAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/data/ContentError.h"
#include "engine/system/Random.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/effects/video/VaskVideoPlayer.h"

namespace qel {

void DialogueAnimation::Describe(TypeBuilder<DialogueAnimation>& type)
{
    type.Field("_dialogueAnimator", &DialogueAnimation::_dialogueAnimator)
        .Field("_dialoguePlayingBoolName", &DialogueAnimation::_dialoguePlayingBoolName)
        .Field("_dialogueTimeline", &DialogueAnimation::_dialogueTimeline)
        .Field("_dialogueEnable", &DialogueAnimation::_dialogueEnable)
        .Field("_videoPlayerComponent", &DialogueAnimation::_videoPlayerComponent)
        .Field("_talkVideoLoopName", &DialogueAnimation::_talkVideoLoopName)
        .Field("_idleVideoLoopName", &DialogueAnimation::_idleVideoLoopName)
        .Operation("PlayRandomIdleLoop", &DialogueAnimation::PlayRandomIdleLoop);
}

void DialogueAnimation::Check() const
{
    // A loop that cannot be opened would be tried again at every frame.
    for (const std::vector<std::string>* names : {&_talkVideoLoopName, &_idleVideoLoopName})
        for (const std::string& name : *names)
            if (!is_regular_file(VaskVideoPlayer::PathOf(name)))
                throw ContentError(fmt::format("there is no video \"{}\" in the streaming assets", name));
}

void DialogueAnimation::OnFirstFrame()
{
    if (_videoPlayerComponent && !_idleVideoLoopName.empty())
        PlayRandomIdleLoop();
}

void DialogueAnimation::OnFrame()
{
    // An idle loop that has been stopped or has failed is followed by another.
    if (!PauseMenuManager::isPaused() && _videoPlayerComponent && _startedIdleLoop &&
        _videoPlayerComponent->state() == VaskVideoPlayer::PlayState::Stop)
        PlayRandomIdleLoop();
}

bool DialogueAnimation::PlayRandom(const std::vector<std::string>& names, bool loop)
{
    // An empty list is turned away before a number is drawn, since no index into it would be
    // valid. The player is then left as it was.
    if (!_videoPlayerComponent || names.empty())
        return false;
    _videoPlayerComponent->setVideoFile(names[size_t(Random::Range(0, int(names.size())))]);
    _videoPlayerComponent->setLoop(loop);
    _videoPlayerComponent->Play();
    return true;
}

void DialogueAnimation::PlayRandomIdleLoop()
{
    // Raised only on success, so that OnFrame does not keep trying for a character without idle
    // loops.
    if (PlayRandom(_idleVideoLoopName, true))
        _startedIdleLoop = true;
}

void DialogueAnimation::OnDialogueStart(const DialogueData::DialogueBlock& block)
{
    if (_dialogueAnimator)
        _dialogueAnimator->SetBool(_dialoguePlayingBoolName, true);
    if (_dialogueTimeline)
        _dialogueTimeline->Play();
    if (_dialogueEnable)
        _dialogueEnable->SetActive(true);
    if (!_videoPlayerComponent)
        return;

    // The block's own video plays once, while a talk loop repeats. If neither is given, a running
    // idle loop goes on through the speech, and the flag stays set so that OnFrame keeps it going.
    bool started = false;
    if (!block._videoFilename.empty())
        started = PlayRandom({block._videoFilename}, false);
    else
        started = PlayRandom(_talkVideoLoopName, true);
    // Cleared so that OnFrame does not start an idle loop when the block's own video ends before
    // the speech does.
    if (started)
        _startedIdleLoop = false;
}

void DialogueAnimation::OnDialogueFinish(const DialogueData::DialogueBlock&)
{
    if (_dialogueAnimator)
        _dialogueAnimator->SetBool(_dialoguePlayingBoolName, false);
    if (_dialogueTimeline) {
        _dialogueTimeline->Stop();
        // The rewind has to come before Evaluate, which then works on time 0 and not on the point
        // where the timeline was stopped.
        _dialogueTimeline->setTime(0);
        _dialogueTimeline->Evaluate();
    }
    if (_dialogueEnable)
        _dialogueEnable->SetActive(false);
    if (_videoPlayerComponent) {
        // Stopped explicitly, because without idle loops nothing would take the place of a talk
        // loop and it would run on after the speech.
        _videoPlayerComponent->Stop();
        PlayRandomIdleLoop();
    }
}

}
