/*
 * Looks up, validates and localises blocks of voiced lines held in one vector. Find hands out
 * pointers into that vector, and DialogueSystem keeps them while a block plays or waits in its
 * queue, so _block must not be resized or reordered meanwhile. Localise rewrites the lines' texts
 * in place, which leaves those pointers valid.
 */
#include "game/text/dialogue/DialogueData.h"

#include "engine/data/ContentError.h"
#include "engine/data/Describe.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/text/StringDatabase.h"

namespace qel {

void DialogueData::DialogueLine::Describe(TypeBuilder<DialogueLine>& type)
{
    type.Field("_clip", &DialogueLine::_clip)
        .Field("_text", &DialogueLine::_text)
        .Field("_delay", &DialogueLine::_delay);
}

void DialogueData::DialogueBlock::Describe(TypeBuilder<DialogueBlock>& type)
{
    type.Field("_blockName", &DialogueBlock::_blockName)
        .Field("_alwaysShowSubtitles", &DialogueBlock::_alwaysShowSubtitles)
        .Field("_subtitlesRemain", &DialogueBlock::_subtitlesRemain)
        .Field("_videoFilename", &DialogueBlock::_videoFilename)
        .Field("_line", &DialogueBlock::_line);
}

void DialogueData::Describe(TypeBuilder<DialogueData>& type)
{
    type.Field("_block", &DialogueData::_block);
}

const DialogueData::DialogueBlock* DialogueData::Find(std::string_view blockName) const
{
    // Names are compared exactly. Of two blocks with the same name, the second cannot be reached
    // this way.
    const auto found = std::ranges::find(_block, blockName, &DialogueBlock::_blockName);
    return found != _block.end() ? &*found : nullptr;
}

void DialogueData::Check() const
{
    for (const DialogueBlock& block : _block) {
        // A block without lines would end as soon as it was started and report itself finished
        // with nothing spoken.
        if (block._line.empty())
            throw ContentError(fmt::format("the dialogue block \"{}\" has no lines", block._blockName));
        for (const DialogueLine& line : block._line) {
            if (!line._clip)
                throw ContentError(fmt::format("a line of the dialogue block \"{}\" has no clip", block._blockName));
            StringDatabase::instance().CheckReferences(line._text);
        }
        // The file name is optional: with an empty one the speaker falls back on a talk loop.
        if (!block._videoFilename.empty() && !is_regular_file(VaskVideoPlayer::PathOf(block._videoFilename)))
            throw ContentError(fmt::format("the dialogue block \"{}\" has no video \"{}\" in the streaming assets",
                                           block._blockName, block._videoFilename));
    }
}

void DialogueData::Localise()
{
    StringDatabase& strings = StringDatabase::instance();
    // Contexts nest as asset name, then block name, so each line is added under both. Every push
    // needs its pop, or the next block would land inside the one before.
    strings.PushContext(name());
    for (DialogueBlock& block : _block) {
        strings.PushContext(block._blockName);
        for (DialogueLine& line : block._line)
            line._text = strings.AddLocaliseStringToDatabase(line._text, false);
        strings.PopContext();
    }
    strings.PopContext();
}

}
