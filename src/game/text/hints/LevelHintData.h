#pragma once

#include "engine/data/Asset.h"

namespace qel {

/// A level's hints: for each, the dialogue blocks that remind the player, step by step, and where it applies.
class LevelHintData final : public Asset {
public:
    enum class Delay { Short, Medium, Long };
    enum class HintZoneType { Include, Exclude };

    struct HintDialogue {
        static void Describe(TypeBuilder<HintDialogue>& type);

        Delay delay = Delay::Short;     ///< How long the player is left to find it alone first.
        std::string dialogueBlockName;  ///< A block of the dialogue asset.
    };

    struct Hint {
        static void Describe(TypeBuilder<Hint>& type);

        std::string name;
        HintZoneType zoneType = HintZoneType::Include;
        std::vector<std::string> zoneName;  ///< None: it applies everywhere.
        bool loop = false;                  ///< After the last step it starts again at the first.
        std::vector<HintDialogue> dialogue;
    };

    static void Describe(TypeBuilder<LevelHintData>& type);

    /// The first with that name, or null.
    const Hint* Find(std::string_view hintName) const;

    /// Every hint needs a step.
    void Check() const override;

    std::vector<Hint> hint;
    float shortHintRemindTime = 20;
    float mediumHintRemindTime = 60;
    float longHintRemindTime = 120;
    float globalHintDelayTime = 20;  ///< The least time between two hint steps, and before the first.
};

}
