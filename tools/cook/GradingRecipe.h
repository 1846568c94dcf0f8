#pragma once

#include "cook/Recipe.h"

namespace qel {

/// A colour-grading table: a strip of 16 slices of 16 by 16 colours, red across each slice, blue from slice to slice
/// and green up. Each colour is what the one at its place becomes. With the defaults it changes nothing.
class GradingRecipe final : public Recipe {
public:
    static void Describe(TypeBuilder<GradingRecipe>& type);

    std::string extension() const override { return ".png"; }
    void Make(const std::filesystem::path& file) const override;

private:
    float _saturation = 1;  ///< 0 is grey, 1 as it was.
    float _contrast = 1;    ///< About the middle grey.
    Colour _tint = kWhite;  ///< Multiplies each colour.
    Colour _lift = kBlack;  ///< Added to the darkest colours, and less and less to brighter ones.
};

}
