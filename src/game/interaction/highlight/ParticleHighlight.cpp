/*
 * Passes a highlight on to a list of particle systems, either as their start colour or as a switch
 * for emission. Highlight and Unhighlight both go through Apply, and a call without a colour
 * changes nothing.
 */
#include "game/interaction/highlight/ParticleHighlight.h"

#include "engine/particles/ParticleSystem.h"

namespace qel {

void ParticleHighlight::Describe(TypeBuilder<ParticleHighlight>& type)
{
    using T = ParticleHighlight;
    type.Field("m_particleSystems", &T::m_particleSystems).Field("m_highlightMode", &T::m_highlightMode);
}

void ParticleHighlight::Initialise(std::optional<Colour>, Object*, const Options&)
{
    for (const Ref<ParticleSystem>& system : m_particleSystems) {
        if (system && m_highlightMode == HighlightMode::Particles_OnOff) {
            system->Stop();
            // Stopping ends emission, and clearing removes the particles already there, so an
            // on/off highlight begins with nothing visible.
            system->Clear();
        }
    }
}

void ParticleHighlight::Highlight(std::optional<Colour> colour, float)
{
    if (colour)
        Apply(*colour, colour->a > std::numeric_limits<float>::denorm_min());
}

void ParticleHighlight::Unhighlight(std::optional<Colour> colour, float)
{
    if (colour)
        Apply(*colour, false);
}

void ParticleHighlight::Apply(Colour colour, bool emit) const
{
    for (const Ref<ParticleSystem>& system : m_particleSystems) {
        if (!system)
            continue;
        if (m_highlightMode == HighlightMode::Particles_Coloured)
            system->setStartColour(colour);
        else if (emit && !system->isPlaying())
            system->Play();
        else if (!emit && system->isPlaying())
            system->Stop();
    }
}

}
