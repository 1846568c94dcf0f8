/*
 * Plays one dialogue block, drawn at random from the authored list, when the clip is entered. The
 * authored values are copied into the behaviour at initialisation, with the source resolved to a
 * scene object. On entry the block either interrupts the current dialogue or joins the queue. If
 * the clip is to wait, the director is paused at entry and the callback given to the dialogue
 * system resumes it.
 */
#include "game/scripting/presentation/DialogueAsset.h"

#include "engine/data/ContentError.h"
#include "engine/system/Random.h"
#include "game/text/dialogue/DialogueSystem.h"

namespace qel {

void DialogueAsset::Describe(TypeBuilder<DialogueAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_dialogueblockName", &DialogueAsset::_dialogueblockName)
        .Field("_source", &DialogueAsset::_source)
        .Field("_pauseUntilComplete", &DialogueAsset::_pauseUntilComplete)
        .Field("_hideSubtitleOnExit", &DialogueAsset::_hideSubtitleOnExit)
        .Field("_interruptPlayingDialogue", &DialogueAsset::_interruptPlayingDialogue);
}

void DialogueAsset::Check() const
{
    if (_dialogueblockName.empty())
        throw ContentError("a DialogueAsset needs a block in \"_dialogueblockName\"");
}

void DialogueBehaviour::OnInitialize()
{
    const DialogueAsset& authored = asset();
    _dialogueBlockName = authored._dialogueblockName;
    _source = Resolve(authored._source);
    _pauseUntilComplete = authored._pauseUntilComplete;
    _hideSubtitleOnExit = authored._hideSubtitleOnExit;
    _interruptPlayingDialogue = authored._interruptPlayingDialogue;
}

void DialogueBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (_pauseUntilComplete)
        director().Pause();
    if (_dialogueBlockName.empty())
        return;
    // The check above guarantees at least one name, which this indexing relies on.
    const std::string& block = _dialogueBlockName[Random::Range(0, int(_dialogueBlockName.size()))];
    DialogueSystem* dialogue = DialogueSystem::instance();
    if (!dialogue)
        return;

    // The callback may run well after this method has returned, so it keeps a Ref and tests both
    // it and the asset before it touches the director.
    auto finished = [self = Ref(*this)](const DialogueData::DialogueBlock*) {
        if (self && self->baseAsset() && self->_pauseUntilComplete)
            self->director().Resume();
    };
    if (_interruptPlayingDialogue)
        dialogue->Play(block, _source.get(), finished, DialogueSystem::DialogueType::Master);
    else
        dialogue->PlayQueued(block, _source.get(), finished);
}

void DialogueBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    if (_hideSubtitleOnExit)
        if (DialogueSystem* dialogue = DialogueSystem::instance())
            dialogue->HideSubtitle(true);
}

}
