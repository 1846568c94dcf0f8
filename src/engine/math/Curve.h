#pragma once

#include <memory>
#include <span>
#include <vector>

namespace qel {

/// A value over time: cubic between its keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< Value per second. An infinite tangent makes a step.
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// Straight lines between the keys, whose tangents are ignored.
    static Curve Linear(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve({{0, value}}); }

    std::span<const Key> keys() const { return _keys ? *_keys : std::span<const Key>(); }
    bool isEmpty() const { return keys().empty(); }
    float endTime() const { return isEmpty() ? 0 : keys().back().time; }

    /// Zero without keys.
    float Evaluate(float time) const;

private:
    std::shared_ptr<const std::vector<Key>> _keys;  ///< Shared, so that a copy allocates nothing.
};

}
