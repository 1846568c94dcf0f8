/*
 * Sorts keys by time once, then evaluates by binary search and cubic Hermite interpolation.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace qel {

Curve::Curve(std::vector<Key> keys)
{
    // Stable, so keys at the same time keep their given order, and from that time on the last of
    // them counts.
    std::ranges::stable_sort(keys, {}, &Key::time);
    _keys = std::make_shared<std::vector<Key>>(std::move(keys));
}

Curve Curve::Linear(std::vector<Key> keys)
{
    std::ranges::stable_sort(keys, {}, &Key::time);
    for (size_t i = 1; i < keys.size(); ++i) {
        Key& from = keys[i - 1];
        Key& to = keys[i];
        from.outTangent = to.inTangent = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const
{
    if (isEmpty())
        return 0;
    const auto next = std::ranges::upper_bound(*_keys, time, {}, &Key::time);
    if (next == _keys->begin())
        return next->value;

    const Key& from = next[-1];
    // The end must be tested first, because `next` cannot be read there. A step holds the earlier
    // value until the next key's time.
    if (next == _keys->end() || std::isinf(from.outTangent) || std::isinf(next->inTangent))
        return from.value;

    // Never zero, as `from.time` <= `time` < `next->time`. It turns tangents per second into
    // tangents per segment: level keys 0 and 4, two seconds apart, give 2 halfway.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

}
