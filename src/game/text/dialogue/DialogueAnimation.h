#pragma once

#include "engine/scene/Component.h"
#include "game/text/dialogue/DialogueData.h"

namespace qel {

class Animator;
class PlayableDirector;
class VaskVideoPlayer;

/// What a speaking character does while its dialogue plays.
class DialogueAnimation final : public Component {
public:
    static void Describe(TypeBuilder<DialogueAnimation>& type);

    void OnDialogueStart(const DialogueData::DialogueBlock& block);
    void OnDialogueFinish(const DialogueData::DialogueBlock& block);

    /// One of the idle loops, chosen at random, if there are any.
    void PlayRandomIdleLoop();

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Plays one of the names at random, and tells whether there was one.
    bool PlayRandom(const std::vector<std::string>& names, bool loop);

    /// If set, the 'bool' paramter named below will be set to true when dialogue begins to play on this object, and to
    /// false when it finishes playing.
    Ref<Animator> _dialogueAnimator;
    std::string _dialoguePlayingBoolName;
    Ref<PlayableDirector> _dialogueTimeline;  ///< Started when dialogue begins, stopped when it finishes.
    Ref<Object> _dialogueEnable;              ///< Enabled when dialogue begins, disabled when it finishes.
    Ref<VaskVideoPlayer> _videoPlayerComponent;
    std::vector<std::string> _talkVideoLoopName;  ///< Played while it speaks a block that has no video of its own.
    std::vector<std::string> _idleVideoLoopName;  ///< Played while it is quiet.
    bool _startedIdleLoop = false;                ///< An idle loop was started, and is kept running.
};

}
