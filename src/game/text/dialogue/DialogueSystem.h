#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "game/text/dialogue/DialogueData.h"

#include <deque>
#include <functional>

namespace qel {

class AudioSource;
class DialogueAnimation;

/// Plays the blocks of its dialogue asset, line by line, each line with its subtitle.
///
/// One block at a time is the Master: a new one either interrupts it or waits in a queue behind it. Secondary blocks
/// play beside it on sources of their own. Each block reports its end through its finished callback, once, whether it
/// ended or was stopped; the callback may start or stop dialogue itself.
class DialogueSystem final : public Component {
public:
    using DialogueBlock = DialogueData::DialogueBlock;
    enum class DialogueType { Master, Secondary };

    /// Given null when the block was not found.
    using DialogueFinished = std::function<void(const DialogueBlock*)>;

    struct PlayingDialogue {
        const DialogueBlock* _currentBlock = nullptr;  ///< Null once it has ended or was stopped.
        Ref<AudioSource> _currentSource;               ///< Null once it has ended or was stopped.
        Ref<DialogueAnimation> _currentDialogueAnimation;
        int _lineIndex = -1;
        DialogueFinished _finishedCallback;
        float _delayTimer = 0;  ///< The pause still to come after the clip.
    };

    struct DialogueQueueEntry {
        const DialogueBlock* block = nullptr;
        Ref<Object> source;
        DialogueFinished callback;
    };

    static void Describe(TypeBuilder<DialogueSystem>& type);
    static DialogueSystem* instance() { return _instance->get(); }

    /// A Master stops the one playing, and with it the queue. Without a source object the default source speaks.
    void Play(std::string_view blockName, Object* source, DialogueFinished callback, DialogueType type);

    /// Plays it as the Master now if there is none, or else after those queued before it.
    void PlayQueued(std::string_view blockName, Object* source, DialogueFinished callback);

    /// Stops the Master, and calls back those queued behind it.
    void Stop() { Stop(_masterDialogue.get()); }
    void Stop(PlayingDialogue* dialogue);

    /// Forgets the queue without calling it back, stops everything and clears the subtitles.
    void StopAll();

    /// A subtitle that is meant to stay after its block is hidden only by force.
    void HideSubtitle(bool force);

    /// Whether there is a Master. One that has ended is forgotten at the next frame.
    bool isPlaying() const { return _masterDialogue != nullptr; }

    const PlayingDialogue* masterDialogue() const { return _masterDialogue.get(); }

    void Check() const override;
    void OnCreate() override { *_instance = this; }
    void OnFrame() override;
    void OnDestroy() override;

private:
    using PlayingPtr = std::shared_ptr<PlayingDialogue>;

    void PlayNextLine(PlayingDialogue& dialogue);
    void Start(const DialogueBlock& block, Object* source, DialogueFinished callback, DialogueType type);

    static inline PerRun<Ref<DialogueSystem>> _instance;

    std::shared_ptr<DialogueData> _data;
    Ref<AudioSource> _defaultSource;

    std::vector<PlayingPtr> _playingDialogue;
    PlayingPtr _masterDialogue;
    int32_t _currentSubtitleId = -1;
    bool _leaveSubtitleEnabled = false;
    bool _useCallbacks = true;
    std::deque<DialogueQueueEntry> _queue;
};

}
