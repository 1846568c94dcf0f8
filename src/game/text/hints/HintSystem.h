#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "game/text/dialogue/DialogueData.h"
#include "game/text/hints/LevelHintData.h"

namespace qel {

/// Reminds a stuck player what to do. Each open hint counts down while the player is where it applies and no other
/// dialogue plays; when its time is up, and the least gap since the last hint has passed, its step plays as the
/// Master dialogue. The setting "HintsEnable" silences them, but the steps still go by.
class HintSystem final : public Component {
public:
    using Hint = LevelHintData::Hint;
    using HintDialogue = LevelHintData::HintDialogue;

    struct OpenHint {
        const Hint* hintData = nullptr;
        int dialogueIndex = 0;          ///< The next step.
        float timer = 0;                ///< Seconds of reminder time left.
        Ref<Object> audioSourceObject;  ///< Null: the dialogue system's own source.
    };
    using OpenHintPtr = std::shared_ptr<OpenHint>;

    /// How long a closed hint can be opened again where it left off.
    static constexpr float HINT_TIMER_RETAIN_DELAY = 2.0f;

    static void Describe(TypeBuilder<HintSystem>& type);
    static HintSystem* instance() { return _instance->get(); }

    /// A name that the level's hints lack opens nothing.
    void HintOpen(std::string_view hintName, Object* audioSourceObject);
    void HintClose(std::string_view hintName);
    bool IsHintOpen(std::string_view hintName) const;

    void SetSystemEnable(bool en) { _enabled = en; }
    bool systemEnabled() const { return _enabled; }

    void OnEnteredZone(std::string_view zoneName) { _insideZone.emplace_back(zoneName); }
    void OnExitedZone(std::string_view zoneName);

    float GetHintTimer(const HintDialogue& dialogue) const;
    bool IsPlayerInZone(const Hint& hint) const;
    void AdvanceHint(const OpenHintPtr& oh);
    void OnDialogueFinished(const DialogueData::DialogueBlock* block, const OpenHintPtr& oh);

    const std::vector<OpenHintPtr>& openHint() const { return _openHint; }
    const OpenHint* playingHint() const { return _playingHint.get(); }
    float globalHintTimer() const { return _globalHintTimer; }
    const std::vector<std::string>& insideZoneList() const { return _insideZone; }

    void Check() const override;
    void OnCreate() override { *_instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static inline PerRun<Ref<HintSystem>> _instance;

    std::shared_ptr<LevelHintData> _hintData;
    bool _enabled = true;

    std::vector<OpenHintPtr> _openHint;
    std::vector<OpenHintPtr> _scanned;  ///< The open hints as a frame found them, kept to spare an allocation.
    std::vector<OpenHintPtr> _recentlyClosed;
    std::vector<std::string> _insideZone;
    OpenHintPtr _playingHint;
    float _globalHintTimer = 0;
    float _recentlyClosedFlushTimer = HINT_TIMER_RETAIN_DELAY;
};

/// A trigger volume that tells the hints when the player's body is inside it.
class HintZone final : public Component {
public:
    static void Describe(TypeBuilder<HintZone>& type) { type.Field("_zoneName", &HintZone::_zoneName); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::string _zoneName;
    int _entered = 0;  ///< Entries not yet matched by an exit.
};

}
