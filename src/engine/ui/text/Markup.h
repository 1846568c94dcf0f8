#pragma once

#include "engine/math/Colour.h"

#include <vector>

namespace qel {

/// Characters with their looks, read from UTF-8 with <b>...</b> and <color=#rrggbb>...</color> in it.
/// Any other tag is shown as it stands, and each byte that is not UTF-8 as a replacement mark.
struct Markup {
    struct Style {
        std::optional<Colour> colour;
        bool bold = false;
    };

    void Parse(std::string_view text);

    std::vector<uint32_t> characters;
    std::vector<Style> styles;  ///< One for each character.
};

}
