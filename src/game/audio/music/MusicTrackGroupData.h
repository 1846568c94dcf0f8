#pragma once

#include "engine/data/Describe.h"
#include "engine/sound/AudioClip.h"

namespace qel {

/// The music of the game: named tracks, each with variants whose parts (stems) loop together.
class MusicTrackGroupData final : public Asset {
public:
    struct Part {
        static void Describe(TypeBuilder<Part>& type);

        std::string _name;  ///< What part fades call it.
        AudioClipPtr _clip;
        bool _defaultEnabled = true;  ///< Audible when the variant starts.
    };

    struct Variant {
        static void Describe(TypeBuilder<Variant>& type);

        /// Seconds from one bar to the next. Zero if its tempo or its beats make no bar.
        float barLength() const;
        void Check() const;

        std::string _name;
        bool _useFadeIn = true;  ///< Without an intro, its parts fade in over the time asked for.
        float _bpm = 120;
        int _beatCountSync = 4;  ///< Beats to a bar.
        AudioClipPtr _intro;     ///< Played once before the parts.
        std::vector<Part> _part;
    };

    struct Track {
        static void Describe(TypeBuilder<Track>& type);

        const Variant* GetVariant(std::string_view name) const;
        void Check() const;

        std::string _name;
        bool _isSting = false;  ///< It plays over the loop, which is silenced meanwhile.
        std::vector<Variant> _variant;
    };

    static void Describe(TypeBuilder<MusicTrackGroupData>& type);

    /// The first of that exact name, or null.
    const Track* GetTrack(std::string_view name) const;

    std::vector<Track> _track;
};

}
