/*
 * Checks that its table has the right layout, and hands it to all the grading cameras when the
 * player enters.
 */
#include "game/effects/grading/LUTPostProcessingVolume.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "game/effects/grading/ColourGrading.h"
#include "game/effects/grading/LUTPostProcessingCamera.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {

void LUTPostProcessingVolume::Describe(TypeBuilder<LUTPostProcessingVolume>& type)
{
    type.Field("lut", &LUTPostProcessingVolume::lut);
}

void LUTPostProcessingVolume::Check() const
{
    if (lut && !ColourGrading::IsTable(*lut))
        throw ContentError(fmt::format("the table {} is {} by {}, but a grading table has {} colours", lut->name(),
                                       lut->width(), lut->height(), ColourGrading::kTablePixels));
}

void LUTPostProcessingVolume::OnTriggerEnter(Collider& other)
{
    // Other colliders are ignored. Nothing happens on leaving, so the grade stays until another
    // table is set.
    if (other.GetComponent<PlayerObject>())
        LUTPostProcessingCamera::SetLut(lut);
}

}
