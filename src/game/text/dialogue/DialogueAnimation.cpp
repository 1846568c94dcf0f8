#include "game/text/dialogue/DialogueAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/timeline/PlayableDirector.h"

namespace qel {

void DialogueAnimation::Describe(TypeBuilder<DialogueAnimation>& type)
{
    type.Field("_dialogueAnimator", &DialogueAnimation::_dialogueAnimator)
        .Field("_dialoguePlayingBoolName", &DialogueAnimation::_dialoguePlayingBoolName)
        .Field("_dialogueTimeline", &DialogueAnimation::_dialogueTimeline)
        .Field("_dialogueEnable", &DialogueAnimation::_dialogueEnable);
}

void DialogueAnimation::OnDialogueStart(const DialogueData::DialogueBlock&)
{
    if (_dialogueAnimator)
        _dialogueAnimator->SetBool(_dialoguePlayingBoolName, true);
    if (_dialogueTimeline)
        _dialogueTimeline->Play();
    if (_dialogueEnable)
        _dialogueEnable->SetActive(true);
}

void DialogueAnimation::OnDialogueFinish(const DialogueData::DialogueBlock&)
{
    if (_dialogueAnimator)
        _dialogueAnimator->SetBool(_dialoguePlayingBoolName, false);
    if (_dialogueTimeline) {
        _dialogueTimeline->Stop();
        _dialogueTimeline->setTime(0);
        _dialogueTimeline->Evaluate();
    }
    if (_dialogueEnable)
        _dialogueEnable->SetActive(false);
}

}
