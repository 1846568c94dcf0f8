#pragma once

#include "engine/animation/AnimatedProperty.h"

namespace qel {

/// Blends clips into one pose of a hierarchy. Sample some clips, then Apply.
///
/// A property is written only when its value changes, so a clip that has come to rest leaves its object to others.
/// Whatever weight is missing goes to the value that the property had when it was bound.
class AnimationMixer {
public:
    /// Throws a ContentError for the first channel that drives nothing below `root`.
    static void Check(Object& root, const AnimationClip& clip);

    /// Gives the clip's input number, counting from 0. A channel that drives nothing is logged and left out.
    int Bind(Object& root, AnimationClipPtr clip);

    /// Joins what has been sampled so far in a weighted mean.
    void Add(int input, float time, float weight);

    /// Covers what has been sampled so far: wholly at an opacity of 1, and wherever nothing lies beneath.
    void Overlay(int input, float time, float opacity);

    void Apply();

    /// Makes the next Apply write everything that was sampled, changed or not.
    void Invalidate();

private:
    struct Target {
        AnimatedProperty property;
        Vec4 rest;
        Vec4 written = rest;
        Vec4 value = rest;
        Vec4 weight{0};
        glm::bvec4 axes{false};
        bool isAngles = property.isAngles();
        bool isStale = true;

        void MoveTowards(int axis, float goal, float share);
    };

    struct Link {
        const Curve* curve;
        int target;
        int axis;
    };

    struct Input {
        AnimationClipPtr clip;
        std::vector<Link> links;
    };

    int TargetOf(const AnimatedProperty& property);

    std::vector<Target> _targets;
    std::vector<Input> _inputs;
};

}
