/*
 * Hands each material that is not null to the graphics service to warm up. The flag is only a
 * record: a second call goes through the list again.
 */
#include "engine/render/ShaderCollection.h"

#include "engine/data/Describe.h"
#include "engine/render/Graphics.h"

namespace qel {

void ShaderCollection::Describe(TypeBuilder<ShaderCollection>& type)
{
    type.Field("materials", &ShaderCollection::_materials);
}

void ShaderCollection::WarmUp()
{
    for (const MaterialPtr& material : _materials)
        if (material)
            Graphics::Get().WarmUp(*material);
    _warmedUp = true;
}

}
