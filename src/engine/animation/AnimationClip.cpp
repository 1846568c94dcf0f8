/*
 * Reads animation clips from JSON into curves, one channel for each member of "curves".
 * ReadChannel splits the member's name into a target and a property, ReadKeys reads the value into
 * keys, and MakeCurve makes one curve for each axis from them. What a Field channel can take is
 * only known once it is bound to an object, so its width is not checked here. Errors in the JSON
 * are raised with the place they were found.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/core.h>

namespace qel {
namespace {

using Kind = AnimationChannel::Kind;

enum class Ease { Linear, Smooth, In, Out, Step };

// `ease` describes the way from the key before to this one, so that of the first key has no
// effect. `width` says how many axes of `value` were written.
struct Key {
    float time = 0;
    Vec4 value{0};
    int width = 1;
    Ease ease = Ease::Linear;
};

// The form of the JSON decides the width: a number is 1, a colour string 4 and a list its length.
// Anything else is read as true or false.
void ReadValue(Reader& reader, const Json& json, Key& key)
{
    if (json.isNumber()) {
        reader.Read(json, key.value.x);
    } else if (json.isString()) {
        Colour colour;
        reader.Read(json, colour);
        key.value = {colour.r, colour.g, colour.b, colour.a};
        key.width = 4;
    } else if (json.isList()) {
        key.width = int(json.items().size());
        if (key.width < 2 || key.width > 4)
            json.FailExpecting("2 to 4 numbers");
        for (int axis = 0; axis < key.width; ++axis)
            reader.Read(json.items()[axis], key.value[axis]);
    } else {
        key.value.x = json.boolean();
        // A flag holds until the next key unless the key names an ease of its own, which ReadKeys
        // reads afterwards and which replaces this one.
        key.ease = Ease::Step;
    }
}

std::vector<Key> ReadKeys(Reader& reader, const Json& json)
{
    std::vector<Key> keys;
    // Only a list that starts with a list holds keys. Thus [0, 1, 0] is one constant value, kept
    // as a single key at time 0, while [[0, 1], [2, 5]] is two keys.
    if (!json.isList() || json.items().empty() || !json.items()[0].isList()) {
        ReadValue(reader, json, keys.emplace_back());
        return keys;
    }

    for (const Json& item : json.items()) {
        const std::span<const Json> parts = item.items();
        if (parts.size() != 2 && parts.size() != 3)
            item.FailExpecting("[time, value] or [time, value, ease]");
        Key key;
        reader.Read(parts[0], key.time);
        ReadValue(reader, parts[1], key);
        if (parts.size() == 3)
            reader.Read(parts[2], key.ease);
        // Equal times are allowed and make a jump. The first key is compared with 0, which refuses
        // negative times.
        if (key.time < (keys.empty() ? 0 : keys.back().time))
            item.Fail("the keys must be in order of time, from 0 on");
        // ReadChannel takes the width of the first key for all of them, so they have to agree.
        if (!keys.empty() && key.width != keys[0].width)
            item.Fail("this value is not of the same kind as the first");
        keys.push_back(key);
    }
    return keys;
}

/// The slopes at the two ends of a stretch, as multiples of its mean slope.
Vec2 Slopes(Ease ease)
{
    switch (ease) {
    case Ease::Smooth: return {0, 0};
    case Ease::In: return {0, 2};
    case Ease::Out: return {2, 0};
    default: return {1, 1};
    }
}

Curve MakeCurve(std::span<const Key> keys, int axis)
{
    std::vector<Curve::Key> made;
    for (const Key& key : keys) {
        Curve::Key to{key.time, key.value[axis]};
        // Two keys at the same time have no slope between them, and skipping them also avoids a
        // division by zero.
        if (!made.empty() && to.time > made.back().time) {
            Curve::Key& from = made.back();
            // From 0 at 0 s to 10 at 2 s the mean slope is 5, so "In" leaves with slope 0 and
            // arrives with 10. A step has an infinite tangent instead, which holds the old value
            // until the key.
            const Vec2 slopes = Slopes(key.ease) * (to.value - from.value) / (to.time - from.time);
            from.outTangent = key.ease == Ease::Step ? kInfinity : slopes.x;
            to.inTangent = slopes.y;
        }
        made.push_back(to);
    }
    return Curve(std::move(made));
}

Kind KindNamed(std::string_view name)
{
    return name == "position"   ? Kind::Position
           : name == "rotation" ? Kind::Rotation
           : name == "scale"    ? Kind::Scale
           : name == "active"   ? Kind::Active
                                : Kind::Field;
}

// "Arm/Wheel:rotation.y" gives the path "Arm/Wheel", the property "rotation" and "y" as the rest.
// "Lamp:Light.colour" has no built-in property, so "Light" is the component and "colour" its
// field.
AnimationChannel ReadChannel(Reader& reader, const Json& json)
{
    AnimationChannel channel{.place = json.place()};
    std::string_view rest = json.key();
    // Without a colon the name has no path, and taking one anyway would swallow the property.
    if (rest.find(':') != rest.npos)
        channel.path = TakeUntil(rest, ':');
    const std::string_view property = TakeUntil(rest, '.');
    channel.kind = KindNamed(property);

    const std::vector<Key> keys = ReadKeys(reader, json);
    const int width = keys[0].width;
    const bool isPose = channel.kind != Kind::Field && channel.kind != Kind::Active;

    if (channel.kind == Kind::Field) {
        if (rest.empty())
            json.Fail(fmt::format("\"{}\" is none of position, rotation, scale, active or Component.field", property));
        channel.component = property;
        channel.field = rest;
    } else if (!rest.empty()) {
        const size_t axis = std::string_view("xyz").find(rest);
        // The length is checked as well, because "xy" is also found in "xyz".
        if (!isPose || rest.size() != 1 || axis == rest.npos || width != 1)
            json.Fail("one axis of a pose is x, y or z, and takes single numbers");
        // The other axes stay empty, so the clip does not drive them.
        channel.axes[axis] = MakeCurve(keys, 0);
        return channel;
    } else if (channel.kind == Kind::Scale && width == 1) {
        // A single number scales all three axes alike.
        std::fill_n(channel.axes.begin(), 3, MakeCurve(keys, 0));
        return channel;
    } else if (width != (isPose ? 3 : 1)) {
        json.FailExpecting(isPose ? "values of [x, y, z]" : "values of true or false");
    }

    for (int axis = 0; axis < width; ++axis)
        channel.axes[axis] = MakeCurve(keys, axis);
    return channel;
}

}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field("curves", &AnimationClip::_curves)
        .Field("duration", &AnimationClip::_duration)
        .Field("loop", &AnimationClip::_loop);
}

void AnimationClip::Curves::Read(Reader& reader, const Json& json)
{
    for (const Json& member : json.members())
        channels.push_back(ReadChannel(reader, member));
}

void AnimationClip::OnLoaded()
{
    if (_duration < 0)
        throw ContentError("a duration cannot be negative");
    // A duration of 0 counts as not given, and the latest end of all curves is used.
    if (_duration == 0)
        for (const AnimationChannel& channel : channels())
            for (const Curve& curve : channel.axes)
                _duration = std::max(_duration, curve.endTime());
}

float AnimationClip::TimeAfter(double seconds) const
{
    // For a clip of 2 s, 5 s gives 5 - 2 * 2 = 1, and -0.5 s gives 1.5. A looping clip without
    // length would divide by zero, so it is clamped to 0 below. The sum is done in double to keep
    // long running times exact.
    if (_loop && _duration > 0)
        return float(seconds - _duration * std::floor(seconds / _duration));
    return Clamp(float(seconds), 0, _duration);
}

}
