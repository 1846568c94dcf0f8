/*
 * Ties the names of the bake settings to their fields, and tells whether an object has been listed
 * as excluded.
 */
#include "game/core/components/Annotations.h"

#include "engine/render/Material.h"

namespace qel {

void BakeBBcubeProperties::Describe(TypeBuilder<BakeBBcubeProperties>& type)
{
    using Bake = BakeBBcubeProperties;
    type.Field("selectStatic", &Bake::selectStatic)
        .Field("selectDynamic", &Bake::selectDynamic)
        .Field("bboxContained", &Bake::bboxContained)
        .Field("logOmissions", &Bake::logOmissions)
        .Field("excludeObjects", &Bake::excludeObjects)
        .Field("materialExclude", &Bake::materialExclude)
        .Field("materialInclude", &Bake::materialInclude)
        .Field("userMaterials", &Bake::userMaterials)
        .Field("rendModeOpaque", &Bake::rendModeOpaque)
        .Field("rendModeCutout", &Bake::rendModeCutout)
        .Field("rendModeFade", &Bake::rendModeFade)
        .Field("rendModeExclusive", &Bake::rendModeExclusive);
}

bool BakeBBcubeProperties::isExcluded(const Object& obj) const
{
    // Compares identity, not names. An object under an excluded one is not itself excluded unless
    // it is listed too, and an empty list excludes nothing.
    return std::ranges::any_of(excludeObjects, [&](const Ref<Object>& excluded) { return excluded == &obj; });
}

}
