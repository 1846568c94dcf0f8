/*
 * Scales a material's alpha by the distance to the viewer and switches the renderer off below the
 * end distance. OnFirstFrame records the opacity that the fade scales, and OnFrame does nothing
 * without that material.
 */
#include "game/effects/FadeToInvisibleWhenNear.h"

#include "engine/render/Renderer.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void FadeToInvisibleWhenNear::Describe(TypeBuilder<FadeToInvisibleWhenNear>& type)
{
    using T = FadeToInvisibleWhenNear;
    type.Field("cameraOverride", &T::cameraOverride)
        .Field("fadeStartDistance", &T::fadeStartDistance)
        .Field("fadeEndDistance", &T::fadeEndDistance);
}

void FadeToInvisibleWhenNear::OnFirstFrame()
{
    renderer = GetComponent<Renderer>();
    material = renderer ? renderer->material() : nullptr;
    if (!material)
        return LogMissingComponent(*this, type().name, "Renderer with a material");
    startOpacity = material->colour().a;
    activated = renderer->isEnabled();
}

void FadeToInvisibleWhenNear::OnFrame()
{
    if (!material || !renderer)
        return;
    // Latches once the renderer has been seen enabled, so an object that starts hidden is left
    // alone until something else shows it.
    activated |= renderer->isEnabled();
    if (!activated || !PlayerRig::headset())
        return;

    const Transform& viewer = cameraOverride ? *cameraOverride : *PlayerRig::headset();
    const float distance = Distance(viewer.position(), transform().position());
    // With the default distances, 0.7 m is halfway between 0.4 and 1 and gives half of
    // startOpacity.
    if (distance < fadeStartDistance)
        material->setColour(
            material->colour().WithAlpha(startOpacity * InverseLerp(fadeEndDistance, fadeStartDistance, distance)));

    // Acts only on a crossing, so the renderer is not set again on every frame.
    if (invisible ? distance > fadeEndDistance : distance < fadeEndDistance) {
        invisible = !invisible;
        renderer->setEnabled(!invisible);
    }
}

}
