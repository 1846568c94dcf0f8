/*
 * Passes the blend setting to a shader sheet and draws it over the full screen.
 */
#include "game/effects/grading/Greyscale.h"

#include "engine/data/Describe.h"

namespace qel {

void Greyscale::Describe(TypeBuilder<Greyscale>& type)
{
    type.Base<PostEffect>().Field("blend", &Greyscale::blend);
}

void Greyscale::Render(PostContext& context) const
{
    // The renderer only refers to this effect, and it ends with this statement.
    GreyscaleRenderer(*this).Render(context);
}

void GreyscaleRenderer::Render(PostContext& context) const
{
    Material& sheet = context.Sheet("Hidden/Custom/Greyscale");
    sheet.SetFloat("_Blend", _settings.blend);
    context.DrawFullScreen(sheet);
}

}
