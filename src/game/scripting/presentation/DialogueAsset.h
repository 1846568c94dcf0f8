#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class DialogueBehaviour;

/// Plays a dialogue block, now or after the dialogue that is playing.
struct DialogueAsset final : TimelineAssetBase<DialogueBehaviour> {
    static void Describe(TypeBuilder<DialogueAsset>& type);

    void Check() const override;

    /// One dialogue block is selected from the list at random to play.
    std::vector<std::string> _dialogueblockName;

    /// Block is played by an AudioSource on the specified object. If not set, a default set on the DialogueSystem
    /// object is used instead.
    SceneReference<Object> _source;

    bool _pauseUntilComplete = false;  ///< The director waits for the block's end.
    bool _hideSubtitleOnExit = false;
    bool _interruptPlayingDialogue = false;
};

class DialogueBehaviour final : public TimelineBehaviour<DialogueAsset> {
private:
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override;

    std::vector<std::string> _dialogueBlockName;
    Ref<Object> _source;
    bool _pauseUntilComplete = false;
    bool _hideSubtitleOnExit = false;
    bool _interruptPlayingDialogue = false;
};

}
