#pragma once

#include "engine/animation/AnimationClip.h"

namespace qel {

/// What a channel drives in a scene, seen as up to four numbers.
class AnimatedProperty {
public:
    /// Throws a ContentError if `root` has nothing that the channel could drive.
    AnimatedProperty(Object& root, const AnimationChannel& channel);

    bool isAngles() const;
    Vec4 Get() const;

    /// Changes only the chosen axes. An angle that is not chosen is still taken from `value`, because a rotation does
    /// not read back as the angles that made it. Does nothing once the target is gone.
    void Set(Vec4 value, glm::bvec4 axes) const;

    bool operator==(const AnimatedProperty& other) const;

private:
    void BindField(const AnimationChannel& channel);

    AnimationChannel::Kind _kind;
    Ref<Object> _object;
    Ref<Component> _component;
    FieldPointer _field;
};

}
