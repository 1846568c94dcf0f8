#pragma once

#include "cook/Recipe.h"

namespace qel {

/// A mono sound, summed from layers and then scaled to its peak, so that it cannot clip.
/// With a tempo it is music, and stems of one tempo and length stay together for ever.
class SoundRecipe final : public Recipe {
public:
    enum class Voice {
        Sine,
        Triangle,
        Saw,
        Square,
        Struck,  ///< Its partials ring together, and the higher they are the sooner they die away.
        Noise,
    };

    /// One note, or a tune of them. Its curves run over the seconds of each note.
    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        Voice voice = Voice::Sine;
        Curve frequency = Curve::Constant(440);              ///< Hertz. A tune moves it as if this were A4.
        std::vector<float> partials{1, 2.76f, 5.4f, 8.93f};  ///< Times the frequency. These are a metal bar's.
        Curve volume = Curve::Constant(1);
        Curve lowPass;   ///< Hertz.
        Curve highPass;  ///< Hertz.
        float resonance = 0.7f;
        Vec2 tremolo;  ///< Hertz, and depth in 0..1.

        // In beats.
        float start = 0;
        float length = 0;  ///< How long it is held, or its tune repeated. Zero is to the end.

        /// As "A2:4 C#3+E3:0.5 -:1.5 Bb3": pitches or a rest, each for one beat unless it says otherwise.
        std::string notes;

        // In seconds.
        float attack = 0.003f;
        float decay = 0;        ///< It falls to a thousandth in this time. Zero holds its level.
        float release = 0.05f;  ///< After it has been held.
    };

    static void Describe(TypeBuilder<SoundRecipe>& type);

    /// Compression would leave a seam in a loop.
    std::string extension() const override { return _loop ? ".wav" : ".ogg"; }
    void Make(const std::filesystem::path& file) const override;

private:
    float _tempo = 60;   ///< Beats a minute. At 60 a beat is a second.
    float _length = 1;   ///< Beats.
    bool _loop = false;  ///< What rings past the end comes in at the start.
    float _peak = 0.7f;
    Vec2 _echo;  ///< Its delay in beats, and how much of it comes back each time.
    std::vector<Layer> _layers;
};

}
