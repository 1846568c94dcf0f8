/*
 * Reads an emitter's settings and draws random values from them. Gradient sorts its keys as it
 * reads them, because Evaluate searches them by time. EmitterShape::Draw yields a place and a
 * direction in the emitter's space, and ParticleSystem multiplies the direction by a drawn speed.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/system/Random.h"

namespace qel {
namespace {

Vec3 DrawAroundZ()
{
    const float angle = Random::Range(0.f, 2 * kPi);
    return {std::cos(angle), std::sin(angle), 0};
}

}

float RandomRange::Draw() const
{
    return least == most ? least : Random::Range(least, most);
}

void RandomRange::Read(Reader& reader, const Json& json)
{
    if (json.isList() && json.items().size() != 2)
        json.FailExpecting("a number or [least, most]");
    // A lone number is read into both ends, so 5 becomes 5..5 and Draw returns it without drawing
    // at random.
    reader.Read(json.isList() ? json.items()[0] : json, least);
    reader.Read(json.isList() ? json.items()[1] : json, most);
}

Colour Gradient::Evaluate(float time) const
{
    if (_keys.empty())
        return kWhite;
    // With keys at 0, 0.5 and 1, a time of 0.6 picks the last two and blends them by 0.2. Before
    // the first key or from the last one on, both ends are that same key.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& from = next == _keys.begin() ? _keys.front() : next[-1];
    const Key& to = next == _keys.end() ? _keys.back() : *next;
    return Lerp(from.colour, to.colour, InverseLerp(from.time, to.time, time));
}

void Gradient::Read(Reader& reader, const Json& json)
{
    _keys.clear();
    for (const Json& item : json.items()) {
        if (item.items().size() != 2)
            item.FailExpecting("[time, colour]");
        Key& key = _keys.emplace_back();
        reader.Read(item.items()[0], key.time);
        reader.Read(item.items()[1], key.colour);
    }
    // Two keys at one time keep their written order, which makes a sharp change of colour
    // possible.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

void EmitterShape::Describe(TypeBuilder<EmitterShape>& type)
{
    type.Field("kind", &EmitterShape::kind)
        .Field("radius", &EmitterShape::radius)
        .Field("angle", &EmitterShape::angle)
        .Field("size", &EmitterShape::size);
}

EmitterShape::Birth EmitterShape::Draw() const
{
    switch (kind) {
    case Kind::Sphere: {
        const Vec3 direction = Random::generator().OnUnitSphere();
        // The cube root spreads births evenly through the volume: half of them lie beyond 0.79 of
        // the radius, as half the volume does.
        return {direction * radius * std::cbrt(Random::Value()), direction};
    }
    case Kind::Ring: {
        const Vec3 direction = DrawAroundZ();
        return {direction * radius, direction};
    }
    case Kind::Box: {
        Vec3 position;
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = size[axis] * Random::Range(-0.5f, 0.5f);
        return {position, kForward};
    }
    default: {
        const Vec3 outwards = DrawAroundZ();
        // The square root does the same for the disc's area. Place and tilt share this reach, so
        // at an angle of 25 a particle from the centre goes straight along z and one from the rim
        // leans out by 25 degrees.
        const float reach = std::sqrt(Random::Value());
        const float tilt = Radians(angle) * reach;
        return {outwards * radius * reach, kForward * std::cos(tilt) + outwards * std::sin(tilt)};
    }
    }
}

void Burst::Describe(TypeBuilder<Burst>& type)
{
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

}
