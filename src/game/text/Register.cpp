/*
 * Adds the types for highlighted and localised text, control names, font preloading, subtitles,
 * dialogue and hints to the given registry, so that a single call covers the whole text system.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/text/ControlStrings.h"
#include "game/text/FontPreLoader.h"
#include "game/text/TextHighlightData.h"
#include "game/text/dialogue/DialogueAnimation.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "game/text/dialogue/Subtitles.h"
#include "game/text/hints/HintSystem.h"

namespace qel {

void RegisterText(Types& types)
{
    types.Add<TextHighlightData, ControlStrings, TextLocalisedUI, TextPartiallyLocalisedUI, ShowText, FontPreLoader>();
    types.Add<Subtitles, DialogueData, DialogueSystem, DialogueAnimation>();
    types.Add<LevelHintData, HintSystem, HintZone>();
}

}
