#pragma once

#include "cook/Recipe.h"

namespace qel {

/// A picture that tiles, painted in layers.
class TextureRecipe final : public Recipe {
public:
    /// Each gives a value in 0..1 at every point.
    enum class Pattern {
        Noise,
        Mortar,    ///< 1 in the joints between bricks, falling to 0 at their middles.
        Bricks,    ///< One value, by chance, for each brick.
        Disc,      ///< 1 in the middle of each cell, falling to 0 at its sides.
        Stripes,   ///< Rises and falls once for each cell, both across and up.
        Gradient,  ///< From 0 at the bottom to 1 at the top.
    };

    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        Pattern pattern = Pattern::Noise;
        Vec2 cells{1};    ///< How often the pattern repeats, across and up. Whole numbers tile.
        int octaves = 4;  ///< Of noise.
        int seed = 0;
        float stagger = 0.5f;  ///< How far each course of bricks is shifted, in bricks.
        float wobble = 0;      ///< How far noise pushes the pattern about, as a fraction of the picture.
        Vec2 range{0, 1};      ///< The values at which the paint begins, and at which it covers.
        Colour colour = kWhite;
        float height = 0;  ///< What the paint adds to the relief, as a fraction of the picture's width.
    };

    static void Describe(TypeBuilder<TextureRecipe>& type);

    std::string extension() const override { return ".png"; }
    void Make(const std::filesystem::path& file) const override;

private:
    int _size = 256;
    Colour _ground = kBlack;
    std::vector<Layer> _layers;
    bool _normalMap = false;  ///< Writes the slopes of the relief in place of the colours.
};

}
