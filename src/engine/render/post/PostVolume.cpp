/*
 * Works out how strongly a volume acts at a point, and lists the volume in the Stage while it is
 * enabled.
 */
#include "engine/render/post/PostVolume.h"

#include "engine/math/Bounds.h"
#include "engine/render/Stage.h"
#include "engine/render/post/PostEffect.h"

namespace qel {

void PostVolume::Describe(TypeBuilder<PostVolume>& type)
{
    type.Field("profile", &PostVolume::profile)
        .Field("weight", &PostVolume::weight)
        .Field("priority", &PostVolume::priority)
        .Field("size", &PostVolume::size)
        .Field("blendDistance", &PostVolume::blendDistance);
}

float PostVolume::WeightAt(Vec3 point) const
{
    // The box is tested in the object's own space, so it turns and scales with the object.
    const Vec3 local = transform().InverseTransformPoint(point);
    const Bounds box = Bounds::FromCentre({}, size.value_or(Vec3()));
    if (!size || box.Contains(local))
        return Clamp01(weight);
    // Measured in the world, so the object's scale does not stretch the blend distance. With a
    // blend distance of 4, a point 1 outside gets 0.75 of the weight.
    const float outside = Distance(point, transform().TransformPoint(box.ClosestPoint(local)));
    return Clamp01(weight) * InverseLerp(blendDistance, 0, outside);
}

void PostVolume::OnEnable()
{
    Stage::Get().volumes.Add(*this);
}

void PostVolume::OnDisable()
{
    Stage::Get().volumes.Remove(*this);
}

}
