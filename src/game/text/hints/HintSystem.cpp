/*
 * Counts down the open hints and plays their steps through the DialogueSystem. HintOpen and
 * HintClose move hints between the open list and a short-lived closed list, while HintZone reports
 * the zones that decide whether a hint's timer runs. OnFrame finds a hint that is due, AdvanceHint
 * plays its step, and OnDialogueFinished moves on to the next step or closes the hint. While
 * _playingHint is set, the hint timers and the global timer stand still.
 */
#include "game/text/hints/HintSystem.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/system/Time.h"
#include "game/player/Settings.h"
#include "game/text/dialogue/DialogueSystem.h"

namespace qel {

void HintSystem::Describe(TypeBuilder<HintSystem>& type)
{
    type.Field("_hintData", &HintSystem::_hintData).Field("_enabled", &HintSystem::_enabled);
}

void HintSystem::Check() const
{
    if (!_hintData)
        throw ContentError("HintSystem needs its level's \"_hintData\"");
}

void HintSystem::OnDestroy()
{
    if (instance() == this)
        *_instance = nullptr;
}

void HintSystem::HintOpen(std::string_view hintName, Object* audioSourceObject)
{
    if (IsHintOpen(hintName))
        return;

    const auto isNamed = [&](const OpenHintPtr& oh) { return oh->hintData->name == hintName; };
    // A hint opened again soon after it closed gets its old OpenHint back, so its step, remaining
    // time and audio source carry on and the countdown does not restart.
    if (const auto closed = std::ranges::find_if(_recentlyClosed, isNamed); closed != _recentlyClosed.end()) {
        _openHint.push_back(*closed);
        _recentlyClosed.erase(closed);
        return;
    }

    const Hint* hint = _hintData ? _hintData->Find(hintName) : nullptr;
    if (!hint)
        return;
    if (hint->dialogue.empty())
        return Log::Error(*this, "The hint \"{}\" has no dialogue", hintName);
    _openHint.push_back(std::make_shared<OpenHint>(OpenHint{
        .hintData = hint,
        .dialogueIndex = 0,
        .timer = GetHintTimer(hint->dialogue[0]),
        .audioSourceObject = audioSourceObject,
    }));
}

void HintSystem::HintClose(std::string_view hintName)
{
    const auto open =
        std::ranges::find_if(_openHint, [&](const OpenHintPtr& oh) { return oh->hintData->name == hintName; });
    if (open == _openHint.end())
        return;
    _recentlyClosed.push_back(*open);
    _openHint.erase(open);
    // One timer serves the whole closed list, so a later close extends the earlier ones: with A
    // closed at 0 s and B at 1.5 s, both can be reopened until about 3.5 s.
    _recentlyClosedFlushTimer = HINT_TIMER_RETAIN_DELAY;
}

bool HintSystem::IsHintOpen(std::string_view hintName) const
{
    return std::ranges::any_of(_openHint, [&](const OpenHintPtr& oh) { return oh->hintData->name == hintName; });
}

void HintSystem::OnExitedZone(std::string_view zoneName)
{
    // Removes one entry only. Volumes with the same zone name may overlap, and after two entries
    // and one exit the player still counts as inside.
    if (const auto inside = std::ranges::find(_insideZone, zoneName); inside != _insideZone.end())
        _insideZone.erase(inside);
}

float HintSystem::GetHintTimer(const HintDialogue& dialogue) const
{
    using enum LevelHintData::Delay;
    switch (dialogue.delay) {
    case Short: return _hintData->shortHintRemindTime;
    case Medium: return _hintData->mediumHintRemindTime;
    case Long: return _hintData->longHintRemindTime;
    }
    return 0;
}

bool HintSystem::IsPlayerInZone(const Hint& hint) const
{
    if (hint.zoneName.empty())
        return true;
    const bool inAny = std::ranges::any_of(hint.zoneName, [&](const std::string& zone) {
        return std::ranges::find(_insideZone, zone) != _insideZone.end();
    });
    // With zones A and B and the player in A, an Include hint applies and an Exclude hint does
    // not. Outside both it is the reverse.
    return hint.zoneType == LevelHintData::HintZoneType::Include ? inAny : !inAny;
}

void HintSystem::OnFirstFrame()
{
    _globalHintTimer = _hintData ? _hintData->globalHintDelayTime : 0;
}

void HintSystem::OnFrame()
{
    const DialogueSystem* dialogue = DialogueSystem::instance();
    if (!_playingHint && dialogue && !dialogue->isPlaying() && _enabled) {
        // Those that open or close meanwhile wait for the next frame.
        _scanned.assign(_openHint.begin(), _openHint.end());
        for (const OpenHintPtr& oh : _scanned) {
            if (!IsHintOpen(oh->hintData->name) || !IsPlayerInZone(*oh->hintData))
                continue;
            if (oh->timer > 0)
                oh->timer -= Time::delta();
            // AdvanceHint restarts the global timer when it takes a step, so with a positive delay
            // the other hints that are due in this pass have to wait.
            if (oh->timer <= 0 && _globalHintTimer <= 0)
                AdvanceHint(oh);
        }
        _scanned.clear();
        _globalHintTimer = std::max(_globalHintTimer - Time::delta(), 0.f);
    }

    // This runs even while dialogue plays or the system is disabled, so closed hints still expire.
    _recentlyClosedFlushTimer -= Time::delta();
    if (_recentlyClosedFlushTimer <= 0) {
        _recentlyClosed.clear();
        _recentlyClosedFlushTimer = HINT_TIMER_RETAIN_DELAY;
    }
}

void HintSystem::AdvanceHint(const OpenHintPtr& oh)
{
    // A hint that had heard all its steps when it was closed has nothing more to say when it is opened again.
    if (oh->dialogueIndex >= std::ssize(oh->hintData->dialogue))
        return HintClose(oh->hintData->name);

    _globalHintTimer = _hintData->globalHintDelayTime;
    _playingHint = oh;
    DialogueSystem* dialogue = DialogueSystem::instance();
    // A silenced step finishes at once, and uses up its turn and the global delay just as a played
    // one does.
    if (ReadSetting("HintsEnable", 0) != 0 || !dialogue)
        return OnDialogueFinished(nullptr, oh);

    // The component may be gone when the callback comes, hence the test of the Ref. The callback
    // shares ownership of the hint, so one that was closed meanwhile still advances its step.
    dialogue->Play(
        oh->hintData->dialogue[oh->dialogueIndex].dialogueBlockName, oh->audioSourceObject.get(),
        [self = Ref(*this), oh](const DialogueData::DialogueBlock* block) {
            if (self)
                self->OnDialogueFinished(block, oh);
        },
        DialogueSystem::DialogueType::Master);
}

void HintSystem::OnDialogueFinished(const DialogueData::DialogueBlock*, const OpenHintPtr& oh)
{
    // The parameter oh must not be a reference to _playingHint itself, which is emptied here
    // before oh is used.
    _playingHint = nullptr;
    // A hint with two steps goes from 0 to 1 and gets a new timer, then reaches 2, where it closes
    // or, if it loops, returns to 0.
    if (++oh->dialogueIndex >= std::ssize(oh->hintData->dialogue)) {
        if (!oh->hintData->loop)
            return HintClose(oh->hintData->name);
        oh->dialogueIndex = 0;
    }
    oh->timer = GetHintTimer(oh->hintData->dialogue[oh->dialogueIndex]);
}

void HintZone::OnTriggerEnter(Collider& other)
{
    if (other.name().find("BodyCollider") == std::string::npos)
        return;
    ++_entered;
    if (HintSystem* hints = HintSystem::instance())
        hints->OnEnteredZone(_zoneName);
}

void HintZone::OnTriggerExit(Collider& other)
{
    // An exit without a counted entry is ignored, so that it cannot remove an entry that another
    // volume made under the same zone name.
    if (other.name().find("BodyCollider") == std::string::npos || _entered == 0)
        return;
    --_entered;
    if (HintSystem* hints = HintSystem::instance())
        hints->OnExitedZone(_zoneName);
}

}
