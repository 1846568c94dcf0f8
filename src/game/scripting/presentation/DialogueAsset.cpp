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

void DialogueBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    const DialogueAsset& authored = asset();
    if (authored._pauseUntilComplete)
        director().Pause();
    if (authored._dialogueblockName.empty())
        return;
    const std::string& block = authored._dialogueblockName[Random::Range(0, int(authored._dialogueblockName.size()))];
    DialogueSystem* dialogue = DialogueSystem::instance();
    if (!dialogue)
        return;

    auto finished = [self = Ref(*this)](const DialogueData::DialogueBlock*) {
        if (self && self->baseAsset() && self->asset()._pauseUntilComplete)
            self->director().Resume();
    };
    if (authored._interruptPlayingDialogue)
        dialogue->Play(block, _source.get(), finished, DialogueSystem::DialogueType::Master);
    else
        dialogue->PlayQueued(block, _source.get(), finished);
}

void DialogueBehaviour::OnBehaviourExit(const PlayableFrame&)
{
    if (asset()._hideSubtitleOnExit)
        if (DialogueSystem* dialogue = DialogueSystem::instance())
            dialogue->HideSubtitle(true);
}

}
