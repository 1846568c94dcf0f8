/*
 * Blends several clips onto the properties they share. Bind links each curve to a target once,
 * then in each round Add and Overlay gather values and Apply fills up with the rest pose, writes
 * the result and clears the weights. Overlays must come after the Adds they cover.
 */
#include "engine/animation/AnimationMixer.h"

#include "engine/scene/Component.h"

namespace qel {

// Throws at the first channel that does not fit, where Bind logs it and goes on with the others.
void AnimationMixer::Check(Object& root, const AnimationClip& clip)
{
    for (const AnimationChannel& channel : clip.channels())
        AnimatedProperty(root, channel).Get();
}

int AnimationMixer::Bind(Object& root, AnimationClipPtr clip)
{
    Input& input = _inputs.emplace_back(Input{std::move(clip)});
    for (const AnimationChannel& channel : input.clip->channels()) {
        try {
            const int target = TargetOf(AnimatedProperty(root, channel));
            for (int axis = 0; axis < 4; ++axis) {
                if (!channel.axes[axis].isEmpty()) {
                    // The link points into the clip, which the input keeps alive.
                    input.links.push_back({&channel.axes[axis], target, axis});
                    _targets[target].axes[axis] = true;
                }
            }
        } catch (const ContentError& error) {
            Log::Error(root, "{}", error.what());
        }
    }
    return int(_inputs.size()) - 1;
}

int AnimationMixer::TargetOf(const AnimatedProperty& property)
{
    // Channels that drive the same property share a target, or their clips would overwrite each
    // other instead of blending.
    const auto index = std::ranges::find(_targets, property, &Target::property) - _targets.begin();
    if (index == std::ssize(_targets))
        _targets.push_back({property, property.Get()});
    return int(index);
}

void AnimationMixer::Target::MoveTowards(int axis, float goal, float share)
{
    if (share >= 1)
        value[axis] = goal;
    else
        value[axis] += share * (isAngles ? DeltaAngle(value[axis], goal) : goal - value[axis]);
}

void AnimationMixer::Add(int input, float time, float weight)
{
    if (weight <= 0)
        return;
    for (const auto& [curve, index, axis] : _inputs[input].links) {
        Target& target = _targets[index];
        target.weight[axis] += weight;
        // Keeps a running weighted mean. The first share is 1, which replaces what the last round
        // left; after weights 1 and 3 the second has a share of 3/4.
        target.MoveTowards(axis, curve->Evaluate(time), weight / target.weight[axis]);
    }
}

void AnimationMixer::Overlay(int input, float time, float opacity)
{
    for (const auto& [curve, index, axis] : _inputs[input].links) {
        Target& target = _targets[index];
        // With nothing below it the overlay counts in full, since the value is only a leftover of
        // the last round.
        target.MoveTowards(axis, curve->Evaluate(time), target.weight[axis] > 0 ? opacity : 1);
        target.weight[axis] = 1;
    }
}

void AnimationMixer::Apply()
{
    for (Target& target : _targets) {
        const Vec4 weight = std::exchange(target.weight, Vec4(0));
        // Weight that is missing from 1 goes to the rest pose: 0.25 in all leaves a share of 0.75
        // for it, and an axis that got none returns to rest entirely.
        for (int axis = 0; axis < 4; ++axis)
            target.MoveTowards(axis, target.rest[axis], Clamp01(1 - weight[axis]));

        // An unchanged value is not written again, unless it was invalidated and an input has
        // driven it in this round.
        if (target.value != target.written || (target.isStale && weight != Vec4(0))) {
            target.written = target.value;
            target.isStale = false;
            target.property.Set(target.value, target.axes);
        }
    }
}

void AnimationMixer::Invalidate()
{
    for (Target& target : _targets)
        target.isStale = true;
}

}
