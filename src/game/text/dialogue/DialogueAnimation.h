#pragma once

#include "engine/scene/Component.h"
#include "game/text/dialogue/DialogueData.h"

namespace qel {

class Animator;
class PlayableDirector;

/// What a speaking character does while its dialogue plays.
class DialogueAnimation final : public Component {
public:
    static void Describe(TypeBuilder<DialogueAnimation>& type);

    void OnDialogueStart(const DialogueData::DialogueBlock& block);
    void OnDialogueFinish(const DialogueData::DialogueBlock& block);

private:
    /// If set, the 'bool' paramter named below will be set to true when dialogue begins to play on this object, and to
    /// false when it finishes playing.
    Ref<Animator> _dialogueAnimator;
    std::string _dialoguePlayingBoolName;
    Ref<PlayableDirector> _dialogueTimeline;  ///< Started when dialogue begins, stopped when it finishes.
    Ref<Object> _dialogueEnable;              ///< Enabled when dialogue begins, disabled when it finishes.
};

}
