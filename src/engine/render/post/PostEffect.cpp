/*
 * Describes the fields of effects and profiles, and finds an effect its material by the shader's
 * name.
 */
#include "engine/render/post/PostEffect.h"

#include "engine/data/Describe.h"
#include "engine/render/Graphics.h"

namespace qel {

Material& PostContext::Sheet(std::string_view shaderName)
{
    // The material is shared, so an effect should set every property it relies on before each
    // draw.
    return Graphics::Get().MaterialFor(shaderName);
}

void PostEffect::Describe(TypeBuilder<PostEffect>& type)
{
    type.Field("enabled", &PostEffect::enabled);
}

void Grading::Describe(TypeBuilder<Grading>& type)
{
    type.Base<PostEffect>().Field("postExposure", &Grading::postExposure).Field("contrast", &Grading::contrast);
}

void PostProfile::Describe(TypeBuilder<PostProfile>& type)
{
    type.Field("effects", &PostProfile::effects);
}

}
