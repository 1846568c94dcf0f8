/*
 * Copies each source renderer's property block onto its targets, late in every frame. Definitions
 * run in list order, so a target that is the source of a later definition passes its new values on
 * in the same pass.
 */
#include "game/effects/materials/MaterialInstanceAssign.h"

#include "engine/render/Renderer.h"

namespace qel {

void MaterialInstanceAssign::MaterialTargetDef::Describe(TypeBuilder<MaterialTargetDef>& type)
{
    type.Field("targetRenderer", &MaterialTargetDef::targetRenderer)
        .Field("targetMaterialIndex", &MaterialTargetDef::targetMaterialIndex);
}

void MaterialInstanceAssign::MaterialDef::Describe(TypeBuilder<MaterialDef>& type)
{
    type.Field("sourceRenderer", &MaterialDef::sourceRenderer)
        .Field("sourceMaterialIndex", &MaterialDef::sourceMaterialIndex)
        .Field("target", &MaterialDef::target);
}

void MaterialInstanceAssign::Describe(TypeBuilder<MaterialInstanceAssign>& type)
{
    type.Field("_material", &MaterialInstanceAssign::_material);
}

void MaterialInstanceAssign::OnLateFrame()
{
    for (const MaterialDef& definition : _material) {
        if (!definition.sourceRenderer)
            continue;
        // The assignment replaces the block, so a value that was set on the target alone does not
        // survive the frame.
        for (const MaterialTargetDef& target : definition.target)
            if (target.targetRenderer)
                target.targetRenderer->properties = definition.sourceRenderer->properties;
    }
}

}
