/*
 * Moves an object with several weighted source transforms. Each source stores the object's pose
 * relative to it, taken at creation or in AddSource, and in each late frame the poses they ask for
 * are averaged.
 */
#include "engine/animation/ParentConstraint.h"

namespace qel {

void ParentConstraint::Describe(TypeBuilder<ParentConstraint>& type)
{
    type.Field("sources", &ParentConstraint::_sources);
}

void ParentConstraint::Source::Describe(TypeBuilder<Source>& type)
{
    type.Field("transform", &Source::transform).Field("weight", &Source::weight);
}

void ParentConstraint::AddSource(Transform& source, float weight)
{
    _sources.push_back({source, weight, OffsetFrom(source)});
}

void ParentConstraint::OnCreate()
{
    for (Source& source : _sources)
        if (source.transform)
            source.offset = OffsetFrom(*source.transform);
}

void ParentConstraint::OnLateFrame()
{
    Pose mean;
    float total = 0;
    for (const Source& source : _sources) {
        if (!source.transform || source.weight <= 0)
            continue;
        const Pose pose = source.transform->pose() * source.offset;
        total += source.weight;
        // A running mean: weights 1, 1 and 2 get shares of 1, 1/2 and 1/2. The first share is 1,
        // so the initial pose drops out.
        mean = {Lerp(mean.position, pose.position, source.weight / total),
                Slerp(mean.rotation, pose.rotation, source.weight / total)};
    }
    if (total > 0)
        transform().setPose(mean);
}

}
