/*
 * Names the settings that content may set, then refuses them once loaded if one is out of range.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/data/Describe.h"

namespace qel {

void GraphicsSettings::Describe(TypeBuilder<GraphicsSettings>& type)
{
    type.Field("samples", &GraphicsSettings::samples)
        .Field("shadowSize", &GraphicsSettings::shadowSize)
        .Field("shadowDistance", &GraphicsSettings::shadowDistance);
}

void GraphicsSettings::OnLoaded()
{
    // The ends of each range pass, so 64 and 4096 are both allowed.
    if (samples < 1 || shadowSize < 64 || shadowSize > 4096 || shadowDistance < 1)
        throw ContentError("there must be a sample, a shadow size of 64 to 4096 and a shadow distance of a metre");
}

}
