#pragma once

#include "toolkit/highlight/BaseHighlighter.h"

namespace qel {

class ParticleSystem;

/// Highlights an object with particles: by their colour, or by emitting while the colour has any alpha.
class ParticleHighlight final : public BaseHighlighter {
public:
    enum class HighlightMode { Particles_OnOff, Particles_Coloured };

    static void Describe(TypeBuilder<ParticleHighlight>& type);

    void Initialise(std::optional<Colour> colour, Object* object, const Options& options) override;
    void ResetHighlighter() override {}
    void Highlight(std::optional<Colour> colour, float duration) override;

    /// Does nothing without a colour.
    void Unhighlight(std::optional<Colour> colour, float duration) override;

private:
    void Apply(Colour colour, bool emit) const;

    std::vector<Ref<ParticleSystem>> m_particleSystems;
    HighlightMode m_highlightMode = HighlightMode::Particles_Coloured;
};

}
