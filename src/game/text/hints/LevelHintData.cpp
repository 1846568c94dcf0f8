/*
 * Describes the fields of the hint asset by name, looks hints up by name and rejects a hint that
 * has no steps.
 */
#include "game/text/hints/LevelHintData.h"

#include "engine/data/ContentError.h"
#include "engine/data/Describe.h"

#include <fmt/format.h>

namespace qel {

void LevelHintData::HintDialogue::Describe(TypeBuilder<HintDialogue>& type)
{
    type.Field("delay", &HintDialogue::delay).Field("dialogueBlockName", &HintDialogue::dialogueBlockName);
}

void LevelHintData::Hint::Describe(TypeBuilder<Hint>& type)
{
    type.Field("name", &Hint::name)
        .Field("zoneType", &Hint::zoneType)
        .Field("zoneName", &Hint::zoneName)
        .Field("loop", &Hint::loop)
        .Field("dialogue", &Hint::dialogue);
}

void LevelHintData::Describe(TypeBuilder<LevelHintData>& type)
{
    using T = LevelHintData;
    type.Field("hint", &T::hint)
        .Field("shortHintRemindTime", &T::shortHintRemindTime)
        .Field("mediumHintRemindTime", &T::mediumHintRemindTime)
        .Field("longHintRemindTime", &T::longHintRemindTime)
        .Field("globalHintDelayTime", &T::globalHintDelayTime);
}

const LevelHintData::Hint* LevelHintData::Find(std::string_view hintName) const
{
    // Duplicate names pass Check, and the later ones are then never found here.
    const auto found = std::ranges::find(hint, hintName, &Hint::name);
    // The pointer leads into the hint vector and HintSystem keeps it in its OpenHint, so the
    // vector must not change while hints are open or recently closed.
    return found != hint.end() ? &*found : nullptr;
}

void LevelHintData::Check() const
{
    for (const Hint& each : hint)
        if (each.dialogue.empty())
            throw ContentError(fmt::format("the hint \"{}\" has no dialogue", each.name));
}

}
