/*
 * Writes an emission colour into the properties of mesh renderers and keeps their earlier
 * properties for Unhighlight to put back.
 */
#include "toolkit/highlight/GlowHighlighter.h"

#include "engine/render/MeshRenderer.h"

namespace qel {

void GlowHighlighter::Highlight(std::optional<Colour> colour, float duration)
{
    // An earlier highlight's timer would otherwise cut this one short.
    StopAllRoutines();
    // Saved only when nothing is painted yet, or a second colour would save the first as the
    // original.
    if (_painted.empty())
        (objectToAffect ? *objectToAffect : object()).ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
            _painted.emplace_back(renderer, renderer.properties);
        });

    const Colour glow = colour.value_or(kWhite);
    for (const auto& [renderer, before] : _painted)
        if (renderer)
            renderer->properties.SetColour("_EmissionColor", glow * glow.a);
    if (duration > 0)
        StartRoutine(EndAfter(duration));
}

void GlowHighlighter::Unhighlight(std::optional<Colour>, float)
{
    for (auto& [renderer, before] : _painted)
        if (renderer)
            renderer->properties = std::move(before);
    _painted.clear();
}

Routine GlowHighlighter::EndAfter(float seconds)
{
    co_await Seconds(seconds);
    Unhighlight({}, 0);
}

}
