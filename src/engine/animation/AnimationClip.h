#pragma once

#include "engine/data/Describe.h"

namespace qel {

/// The curves of one property of one object.
struct AnimationChannel {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    std::string path;  ///< Below the animated object. Empty for that object itself.
    Kind kind = Kind::Field;
    std::string component, field;
    std::array<Curve, 4> axes;  ///< One that is empty is not animated.
    std::string place;          ///< Where it was written.
};

/// Moves an object and those below it, and changes the described fields of their components.
///
///     { "type": "AnimationClip", "loop": true, "curves": {
///         "position":                 [[0, [0, 0, 0]], [2, [0, 1, 0], "Smooth"]],
///         "Arm/Wheel:rotation.y":     [[0, 0], [2, 360]],
///         "Lamp:active":              [[0, false], [1, true]],
///         "Lamp:Light.colour":        "#ffcc88" } }
///
/// A curve is one value or a list of keys. A key is a time, a value and the way there from the key before: "Linear"
/// unless it says "Smooth", "In" (starts slowly), "Out" (ends slowly) or "Step". Poses are local, and rotations are
/// Euler angles that may run past 360.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    std::span<const AnimationChannel> channels() const { return _curves.channels; }

    /// In seconds. Up to its last key, unless it was given.
    float duration() const { return _duration; }
    bool isLooping() const { return _loop; }

    /// Where it stands after running for so long.
    float TimeAfter(double seconds) const;

    void OnLoaded() override;

private:
    struct Curves {
        void Read(Reader& reader, const Json& json);
        std::vector<AnimationChannel> channels;
    };

    Curves _curves;
    float _duration = 0;
    bool _loop = false;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}
