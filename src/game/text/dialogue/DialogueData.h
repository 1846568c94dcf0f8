#pragma once

#include "engine/data/Asset.h"
#include "engine/sound/AudioClip.h"
#include "game/text/Localisable.h"
#include "game/text/LocalisedString.h"

namespace qel {

/// Voiced dialogue in named blocks of lines.
class DialogueData final : public Asset, public Localisable {
public:
    struct DialogueLine {
        static void Describe(TypeBuilder<DialogueLine>& type);

        AudioClipPtr _clip;
        LocalisedString _text;  ///< The subtitle.
        float _delay = 0;       ///< Seconds of quiet after the clip, before the next line.
    };

    struct DialogueBlock {
        static void Describe(TypeBuilder<DialogueBlock>& type);

        std::string _blockName;
        bool _alwaysShowSubtitles = false;  ///< Even when the player has switched subtitles off.
        bool _subtitlesRemain = false;      ///< The last line's subtitle stays after the block.
        std::string _videoFilename;         ///< Played once by the speaker's presentation, in place of a talk loop.
        std::vector<DialogueLine> _line;
    };

    static void Describe(TypeBuilder<DialogueData>& type);

    /// The first with that name, or null.
    const DialogueBlock* Find(std::string_view blockName) const;

    /// Every block must have lines, and every line a clip and known string ids.
    void Check() const override;
    void Localise() override;

    std::vector<DialogueBlock> _block;
};

}
