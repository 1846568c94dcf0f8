/*
 * Describes a light's fields by name, and keeps the light in the Stage's list for as long as it is
 * enabled.
 */
#include "engine/render/lighting/Light.h"

#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

namespace qel {

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field("kind", &Light::kind)
        .Field("colour", &Light::colour)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("cullingMask", &Light::cullingMask)
        .Field("castsShadows", &Light::castsShadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cookie", &Light::cookie)
        .Field("cookieSize", &Light::cookieSize);
}

void Light::OnEnable()
{
    Stage::Get().lights.Add(*this);
}

// Must mirror OnEnable, as the list would otherwise still hold a light that is disabled or
// destroyed.
void Light::OnDisable()
{
    Stage::Get().lights.Remove(*this);
}

}
