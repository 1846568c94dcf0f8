/*
 * Multiplies the alpha of a chosen colour property on each target's material by one shared factor.
 * The first Fade records the colours that all later ones scale.
 */
#include "game/effects/GroupFade.h"

#include "engine/render/Renderer.h"

namespace qel {
namespace {

MaterialPtr MaterialOf(const FadeOffRenderers& target)
{
    return target._renderer ? target._renderer->material() : nullptr;
}

}

void FadeOffRenderers::Describe(TypeBuilder<FadeOffRenderers>& type)
{
    type.Field("_renderer", &FadeOffRenderers::_renderer)
        .Field("_materialColourTarget", &FadeOffRenderers::_materialColourTarget);
}

void GroupFade::Describe(TypeBuilder<GroupFade>& type)
{
    type.Field("_fadeTargets", &GroupFade::_fadeTargets).Operation("Fade", &GroupFade::Fade);
}

void GroupFade::Fade(float alpha)
{
    // Must come before the first write. With a recorded alpha of 0.8, Fade(0.5) gives 0.4 however
    // often it is called, as it scales the record and not the current colour.
    if (!std::exchange(_isInitialised, true))
        for (FadeOffRenderers& target : _fadeTargets)
            if (const MaterialPtr material = MaterialOf(target))
                target._colour = material->GetColour(target._materialColourTarget);

    Log::Info("FadeValue: {0}", alpha);
    for (const FadeOffRenderers& target : _fadeTargets)
        if (const MaterialPtr material = MaterialOf(target))
            material->SetColour(target._materialColourTarget, target._colour.WithAlpha(target._colour.a * alpha));
}

}
