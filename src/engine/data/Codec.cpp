/*
 * Converts the basic field types between JSON and memory. ReadBasic and WriteBasic pick a Decode
 * or Encode overload by the type of the value, and the vector types, rotations and colours share
 * ReadAxes and WriteAxes. A new basic type needs both overloads, a place in the BasicValue concept
 * and a QEL_BASIC_VALUE line, because the templates are defined only here.
 */
#include "engine/data/Describe.h"

namespace qel {
namespace {

float ReadFloat(const Json& json)
{
    // Converting a double beyond the range of float is undefined, so 1e39 is refused before the
    // cast.
    if (std::abs(json.number()) > std::numeric_limits<float>::max())
        json.FailExpecting("a smaller number");
    return float(json.number());
}

/// The axes that are not given are 1.
Vec4 ReadAxes(const Json& json, size_t least, size_t most, std::string_view expected)
{
    // `most` may not exceed 4, the number of axes that there is room for.
    if (!json.isList() || json.items().size() < least || json.items().size() > most)
        json.FailExpecting(expected);
    Vec4 axes(1);
    for (int i = 0; const Json& item : json.items())
        axes[i++] = ReadFloat(item);
    return axes;
}

Json WriteAxes(std::initializer_list<float> axes)
{
    Json list = Json::List();
    for (const float axis : axes)
        list.Append(Json(double(axis)));
    return list;
}

// clang-format off
void Decode(const Json& json, bool& value)        { value = json.boolean(); }
void Decode(const Json& json, int64_t& value)     { value = json.integer(); }
void Decode(const Json& json, float& value)       { value = ReadFloat(json); }
void Decode(const Json& json, double& value)      { value = json.number(); }
void Decode(const Json& json, std::string& value) { value = json.string(); }
void Decode(const Json& json, Vec2& value)        { value = Vec2(ReadAxes(json, 2, 2, "[x, y]")); }
void Decode(const Json& json, Vec3& value)        { value = Vec3(ReadAxes(json, 3, 3, "[x, y, z]")); }
void Decode(const Json& json, Vec4& value)        { value = ReadAxes(json, 4, 4, "[x, y, z, w]"); }
void Decode(const Json& json, Quat& value)        { value = Euler(Vec3(ReadAxes(json, 3, 3, "[x, y, z] in degrees"))); }

Json Encode(bool value)               { return Json(value); }
// Without this overload an int would convert equally well to bool, int64_t and double, and the
// call would be ambiguous.
Json Encode(int value)                { return Json(int64_t(value)); }
Json Encode(int64_t value)            { return Json(value); }
// Floats come here too, since widening to double is a promotion and is preferred to the
// conversions to bool or an integer.
Json Encode(double value)             { return Json(value); }
Json Encode(const std::string& value) { return Json(value); }
Json Encode(Vec2 v)                   { return WriteAxes({v.x, v.y}); }
Json Encode(Vec3 v)                   { return WriteAxes({v.x, v.y, v.z}); }
Json Encode(Vec4 v)                   { return WriteAxes({v.x, v.y, v.z, v.w}); }
Json Encode(Quat q)                   { return Encode(EulerAngles(q)); }
Json Encode(Colour c)                 { return WriteAxes({c.r, c.g, c.b, c.a}); }
// clang-format on

void Decode(const Json& json, int& value)
{
    // JSON integers have 64 bits: 3000000000 is a valid one but does not fit an int.
    if (!std::in_range<int>(json.integer()))
        json.FailExpecting("a smaller number");
    value = int(json.integer());
}

void Decode(const Json& json, Colour& value)
{
    // A string that is no colour falls through to ReadAxes, which refuses it because it is not a
    // list and names the accepted forms.
    if (const auto hex = json.isString() ? Colour::FromHex(json.string()) : std::nullopt) {
        value = *hex;
    } else {
        // With three channels, alpha keeps the 1 that ReadAxes starts from, so [1, 0, 0] is opaque
        // red.
        const Vec4 channels = ReadAxes(json, 3, 4, R"("#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a])");
        value = {channels.x, channels.y, channels.z, channels.w};
    }
}

void Decode(const Json& json, Curve& value)
{
    if (json.isNumber()) {
        value = Curve::Constant(ReadFloat(json));
        return;
    }

    // The first key says which form they all have.
    std::vector<Curve::Key> keys;
    // After [0, 1] each key must have 2 numbers, and after [0, 1, 0, 0] each must have 4. A first
    // key of 3 counts as linear and is then refused. An empty list is not linear and gives a curve
    // without keys.
    const bool linear = !json.items().empty() && json.items()[0].items().size() < 4;
    for (const Json& item : json.items()) {
        const Vec4 key = linear ? ReadAxes(item, 2, 2, "[time, value]")
                                : ReadAxes(item, 4, 4, "[time, value, inTangent, outTangent]");
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    value = linear ? Curve::Linear(std::move(keys)) : Curve(std::move(keys));
}

// Writes the full form with tangents, even for a curve that was read from one number or from
// [time, value] pairs. Decode takes it back as four-number keys.
Json Encode(const Curve& curve)
{
    Json list = Json::List();
    for (const Curve::Key& key : curve.keys())
        list.Append(WriteAxes({key.time, key.value, key.inTangent, key.outTangent}));
    return list;
}

}

// The header only declares this, so other files link against the instances that the macro below
// makes.
template <BasicValue T>
void ReadBasic(const Json& json, T& value)
{
    Decode(json, value);
}

template <BasicValue T>
Json WriteBasic(const T& value)
{
    return Encode(value);
}

// T is a type, which parentheses would make an expression.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QEL_BASIC_VALUE(T)                                                                                             \
    template void ReadBasic(const Json&, T&);                                                                          \
    template Json WriteBasic(const T&);
// NOLINTEND(bugprone-macro-parentheses)

QEL_BASIC_VALUE(bool)
QEL_BASIC_VALUE(int)
QEL_BASIC_VALUE(int64_t)
QEL_BASIC_VALUE(float)
QEL_BASIC_VALUE(double)
QEL_BASIC_VALUE(std::string)
QEL_BASIC_VALUE(Vec2)
QEL_BASIC_VALUE(Vec3)
QEL_BASIC_VALUE(Vec4)
QEL_BASIC_VALUE(Quat)
QEL_BASIC_VALUE(Colour)
QEL_BASIC_VALUE(Curve)

}
