#pragma once

#include "cook/Recipe.h"

namespace qel {

/// A silent film of moving shapes, encoded by ffmpeg.
class VideoRecipe final : public Recipe {
public:
    enum class Shape { Disc, Box };

    /// Its curves run over seconds. Places and sizes are fractions of the picture, from its bottom left.
    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        Shape shape = Shape::Disc;
        Colour colour = kWhite;
        Curve x = Curve::Constant(0.5f);
        Curve y = Curve::Constant(0.5f);
        Curve width = Curve::Constant(1);
        Curve height = Curve::Constant(1);
        Curve opacity = Curve::Constant(1);
        float period = 0;    ///< The curves repeat after so many seconds. Zero is never.
        float softness = 0;  ///< How much of it, in 0..1, fades towards its edge.
    };

    static void Describe(TypeBuilder<VideoRecipe>& type);

    std::string extension() const override { return ".mp4"; }
    void Make(const std::filesystem::path& file) const override;

private:
    std::string DrawFrame(int frame) const;

    int _width = 256;
    int _height = 256;
    int _frameRate = 24;
    float _length = 2;  ///< Seconds.
    Colour _ground = kBlack;
    std::vector<Layer> _layers;
    float _scanLines = 0;  ///< How much darker every other pair of rows is, in 0..1.
    float _grain = 0;      ///< In 0..1.
};

}
