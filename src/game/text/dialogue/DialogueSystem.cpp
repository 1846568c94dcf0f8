/*
 * Plays dialogue blocks as small state machines that OnFrame advances: a clip, its delay, then the
 * next line. Play and PlayQueued lead to Start, which adds a PlayingDialogue and begins its first
 * line; PlayNextLine ends a block whose lines have run out, and Stop cuts one short. A null
 * _currentSource marks a block as over, and OnFrame later drops it from the list. All blocks share
 * one subtitle id, that of the line shown last.
 */
#include "game/text/dialogue/DialogueSystem.h"

#include "engine/data/ContentError.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Time.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/text/dialogue/DialogueAnimation.h"
#include "game/text/dialogue/Subtitles.h"

namespace qel {
namespace {

constexpr float kLineMinimumTime = 1.5f;

}

void DialogueSystem::Describe(TypeBuilder<DialogueSystem>& type)
{
    type.Field("_data", &DialogueSystem::_data).Field("_defaultSource", &DialogueSystem::_defaultSource);
}

void DialogueSystem::Check() const
{
    if (!_data || !_defaultSource)
        throw ContentError("DialogueSystem needs \"_data\" and a \"_defaultSource\"");
}

void DialogueSystem::OnDestroy()
{
    // Another instance may have registered itself since, and its entry must not be cleared from
    // here.
    if (instance() != this)
        return;
    // Stop looks at this before it calls anyone back, so no finished callback runs while the
    // component is going away.
    _useCallbacks = false;
    StopAll();
    *_instance = nullptr;
}

void DialogueSystem::Play(std::string_view blockName, Object* source, DialogueFinished callback, DialogueType type)
{
    // Comes before the lookup, so the old Master is stopped even when blockName turns out to be
    // unknown.
    if (type == DialogueType::Master)
        Stop(_masterDialogue.get());

    const DialogueBlock* block = _data ? _data->Find(blockName) : nullptr;
    // A callback of the one just stopped has started a Master of its own. That is the newer, and this one ends before
    // it begins: two would speak on one source, and one of them would never be called back.
    const bool overtaken = type == DialogueType::Master && _masterDialogue && _masterDialogue->_currentSource;
    if (!block || overtaken) {
        if (callback)
            callback(block);
        return;
    }
    Start(*block, source, std::move(callback), type);
}

void DialogueSystem::PlayQueued(std::string_view blockName, Object* source, DialogueFinished callback)
{
    // A Master that has ended but is not yet forgotten still counts, and the new entry then waits
    // for OnFrame to start it. An unknown name is not queued but called back at once with null.
    if (!_masterDialogue)
        return Play(blockName, source, std::move(callback), DialogueType::Master);

    if (const DialogueBlock* block = _data ? _data->Find(blockName) : nullptr)
        _queue.push_back({block, source, std::move(callback)});
    else if (callback)
        callback(nullptr);
}

void DialogueSystem::Start(const DialogueBlock& block, Object* source, DialogueFinished callback, DialogueType type)
{
    const auto dialogue = std::make_shared<PlayingDialogue>();
    // Registered before the animation and the first line are started, so code that runs during
    // Start already finds this one as the Master.
    if (type == DialogueType::Master)
        _masterDialogue = dialogue;

    // The default source speaks unless the object has an AudioSource of its own. An object without
    // one is logged, and the block still plays.
    dialogue->_currentSource = _defaultSource;
    if (source) {
        if (auto* own = source->GetComponent<AudioSource>())
            dialogue->_currentSource = *own;
        else
            Log::Error(*source, "\"{}\" has no audio source to speak the dialogue \"{}\"", source->name(),
                       block._blockName);
        if (auto* animation = source->GetComponent<DialogueAnimation>()) {
            dialogue->_currentDialogueAnimation = *animation;
            animation->OnDialogueStart(block);
        }
    }

    dialogue->_currentBlock = &block;
    // One before the first line, as PlayNextLine increments before it reads.
    dialogue->_lineIndex = -1;
    dialogue->_finishedCallback = std::move(callback);
    _playingDialogue.push_back(dialogue);
    PlayNextLine(*dialogue);
}

void DialogueSystem::PlayNextLine(PlayingDialogue& dialogue)
{
    const DialogueBlock& block = *dialogue._currentBlock;
    const int index = ++dialogue._lineIndex;
    // Without a source the block ends at once, as if its lines had run out, so its callback is
    // still made.
    if (index < std::ssize(block._line) && dialogue._currentSource) {
        const DialogueData::DialogueLine& line = block._line[index];
        AudioSource& source = *dialogue._currentSource;
        source.clip = line._clip;
        dialogue._delayTimer = line._delay;
        source.Play();

        // Has to come before Show, whose id overwrites the only record of the previous subtitle.
        HideSubtitle(false);
        if (Subtitles* subtitles = Subtitles::instance())
            _currentSubtitleId = subtitles->Show(line._text, kLineMinimumTime, 0, block._alwaysShowSubtitles, 0);
        // In a block of three lines only index 2 can set this, so the subtitles of the first two
        // are still cleared as the next line begins.
        _leaveSubtitleEnabled = block._subtitlesRemain && index == std::ssize(block._line) - 1;
        return;
    }

    // The block is over before its callback is called, so that the callback may start or stop dialogue.
    const DialogueFinished callback = std::exchange(dialogue._finishedCallback, nullptr);
    HideSubtitle(false);
    if (const Ref<DialogueAnimation> animation = std::exchange(dialogue._currentDialogueAnimation, nullptr))
        animation->OnDialogueFinish(block);
    dialogue._currentBlock = nullptr;
    dialogue._currentSource = nullptr;
    dialogue._lineIndex = -1;
    if (callback)
        callback(&block);
}

void DialogueSystem::HideSubtitle(bool force)
{
    // An id of -1 means that there is no subtitle to hide.
    if (_currentSubtitleId == -1 || (_leaveSubtitleEnabled && !force))
        return;
    if (Subtitles* subtitles = Subtitles::instance())
        subtitles->Hide(_currentSubtitleId);
    _currentSubtitleId = -1;
}

void DialogueSystem::Stop(PlayingDialogue* dialogue)
{
    // One that is already over has no source. This lets Stop be called twice for the same block,
    // as StopAll does with the Master.
    if (!dialogue || !dialogue->_currentSource)
        return;

    // Block and callback are kept aside because the fields are cleared before the callback runs.
    // The exchange also ensures that it cannot be called a second time.
    const DialogueBlock* block = dialogue->_currentBlock;
    const DialogueFinished callback = std::exchange(dialogue->_finishedCallback, nullptr);
    if (_currentSubtitleId != -1)
        if (Subtitles* subtitles = Subtitles::instance())
            subtitles->Hide(_currentSubtitleId);

    std::deque<DialogueQueueEntry> queued;
    // Only the Master takes the queue down with it. The entries are swapped out because the
    // callbacks below may queue new ones, which must neither be called back here nor disturb the
    // loop.
    if (dialogue == _masterDialogue.get())
        queued.swap(_queue);

    if (const Ref<DialogueAnimation> animation = std::exchange(dialogue->_currentDialogueAnimation, nullptr))
        animation->OnDialogueFinish(*block);
    dialogue->_currentSource->Stop();
    dialogue->_currentBlock = nullptr;
    dialogue->_currentSource = nullptr;
    dialogue->_lineIndex = -1;

    // Called once all is stopped: any of them may start or stop dialogue.
    if (!_useCallbacks)
        return;
    if (callback)
        callback(block);
    for (const DialogueQueueEntry& entry : queued)
        if (entry.callback)
            entry.callback(entry.block);
}

void DialogueSystem::StopAll()
{
    _queue.clear();
    const std::vector<PlayingPtr> playing = std::exchange(_playingDialogue, {});
    // With the queue cleared and _masterDialogue already null, Stop does not take the Master for
    // the current one. It therefore leaves alone whatever the callbacks add to the queue.
    const PlayingPtr master = std::exchange(_masterDialogue, nullptr);
    if (Subtitles* subtitles = Subtitles::instance())
        subtitles->FinishAll();

    // What their callbacks start is new, and stays.
    Stop(master.get());
    for (const PlayingPtr& dialogue : playing)
        Stop(dialogue.get());
}

void DialogueSystem::OnFrame()
{
    // By index, and each held by a copy of its pointer: a line that ends may start or stop dialogue.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < _playingDialogue.size(); ++i) {
        const PlayingPtr dialogue = _playingDialogue[i];
        if (!dialogue->_currentSource)
            continue;

        AudioSource& source = *dialogue->_currentSource;
        // Held, line and delay alike, while the pause menu is on screen.
        if (PauseMenuManager::isPaused()) {
            if (source.time() > 0)
                source.Pause();
            continue;
        }
        if (source.time() > 0)
            source.Resume();
        if (source.isPlaying())
            continue;
        // Counts only once the clip has gone silent. With a delay of 0.5 and frames of 0.25
        // seconds, two frames use it up and the third starts the next line.
        if (dialogue->_delayTimer > 0) {
            dialogue->_delayTimer -= Time::delta();
            continue;
        }

        PlayNextLine(*dialogue);
    }
    // Those that ended or were stopped.
    std::erase_if(_playingDialogue, [](const PlayingPtr& dialogue) { return !dialogue->_currentSource; });

    if ((!_masterDialogue || !_masterDialogue->_currentBlock) && !_queue.empty()) {
        // Taken out before Play, whose callbacks may change the queue. Any Master still held here
        // is over, so the Stop inside Play returns early and the entries behind this one are not
        // dropped.
        const DialogueQueueEntry entry = std::move(_queue.front());
        _queue.pop_front();
        Play(entry.block->_blockName, entry.source.get(), entry.callback, DialogueType::Master);
    }

    // Comes after the queue has had its turn: a Master just started from it has a source and is
    // kept, so isPlaying stays true from one queued block to the next.
    if (_masterDialogue && !_masterDialogue->_currentSource)
        _masterDialogue.reset();
}

}
