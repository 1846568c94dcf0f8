/*
 * Gives animation one view of poses, the active flag and described component fields: a Vec4 to
 * read and write. The constructor resolves a channel to its object and, for a field, its component
 * and address, and refuses what does not fit. Get and Set then work on that binding without
 * searching again.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/scene/Component.h"

namespace qel {
namespace {

using Kind = AnimationChannel::Kind;

/// The field itself, if it is nothing but floats.
std::span<float> FloatsOf(FieldPointer field)
{
    // Any other type counts as 0 floats, which gives an empty span and makes WidthOf report a
    // width no written value has.
    const size_t count = field.As<float>()                        ? 1
                         : field.As<Vec2>()                       ? 2
                         : field.As<Vec3>()                       ? 3
                         : field.As<Vec4>() || field.As<Colour>() ? 4
                                                                  : 0;
    return {static_cast<float*>(field.address), count};
}

size_t WidthOf(FieldPointer field)
{
    if (field.As<bool>() || field.As<int>() || field.As<double>())
        return 1;
    // A rotation is animated as three Euler angles, not as its four components.
    return field.As<Quat>() ? 3 : FloatsOf(field).size();
}

Vec4 ReadField(FieldPointer field)
{
    // A single number is spread over all four axes here. Only x is read back when it is written.
    if (const bool* flag = field.As<bool>())
        return Vec4(float(*flag));
    if (const int* whole = field.As<int>())
        return Vec4(float(*whole));
    if (const double* number = field.As<double>())
        return Vec4(float(*number));
    if (const Quat* rotation = field.As<Quat>())
        return {EulerAngles(*rotation), 0};
    Vec4 value(0);
    std::ranges::copy(FloatsOf(field), &value.x);
    return value;
}

void WriteField(FieldPointer field, Vec4 value)
{
    // A blend between false and true switches at one half: 0.4 writes false and 0.5 writes true.
    // Whole numbers are rounded, so 2.6 writes 3.
    if (bool* flag = field.As<bool>())
        *flag = value.x >= 0.5f;
    else if (int* whole = field.As<int>())
        *whole = int(std::lround(value.x));
    else if (double* number = field.As<double>())
        *number = value.x;
    else if (Quat* rotation = field.As<Quat>())
        *rotation = Euler(Vec3(value));
    else
        std::copy_n(&value.x, FloatsOf(field).size(), FloatsOf(field).begin());
}

}

AnimatedProperty::AnimatedProperty(Object& root, const AnimationChannel& channel)
    : _kind(channel.kind), _object(channel.path.empty() ? &root : root.FindChild(channel.path))
{
    // An empty path means the root itself, so only a named child can be missing.
    if (!_object)
        throw ContentError(channel.place, fmt::format("there is no \"{}\" below {}", channel.path, root.DebugName()));
    if (_kind == Kind::Field)
        BindField(channel);
}

void AnimatedProperty::BindField(const AnimationChannel& channel)
{
    _component = _object->GetComponent(channel.component);
    if (!_component)
        throw ContentError(channel.place, fmt::format("{} has no {}", _object->DebugName(), channel.component));

    _field = _component->FindField(channel.field);
    if (!_field)
        throw ContentError(channel.place, fmt::format("{} has no field \"{}\"", channel.component, channel.field));

    // Counts the axes that have a curve, which must match the field: two numbers for a Vec3 are
    // refused. A colour may also take three, and then keeps its own alpha, because Set leaves axes
    // that are not chosen as they are.
    const size_t width = channel.axes.size() - std::ranges::count_if(channel.axes, &Curve::isEmpty);
    if (width != WidthOf(_field) && !(width == 3 && _field.As<Colour>()))
        throw ContentError(channel.place, fmt::format("\"{}\" cannot take these values", channel.field));
}

bool AnimatedProperty::isAngles() const
{
    return _kind == Kind::Rotation || _field.As<Quat>();
}

Vec4 AnimatedProperty::Get() const
{
    const Transform& transform = _object->transform();
    switch (_kind) {
    case Kind::Position: return {transform.localPosition(), 0};
    case Kind::Rotation: return {transform.localEulerAngles(), 0};
    case Kind::Scale: return {transform.localScale(), 0};
    case Kind::Active: return Vec4(float(_object->isActiveSelf()));
    default: return ReadField(_field);
    }
}

void AnimatedProperty::Set(Vec4 value, glm::bvec4 axes) const
{
    // `_field` points into the component, so the component must be checked before the address is
    // used.
    if (!_object || (_kind == Kind::Field && !_component))
        return;
    // Takes the chosen axes from `value` and the others from the present state, so a change made
    // elsewhere to an axis that is not animated survives.
    if (!isAngles())
        value = glm::mix(Get(), value, axes);

    Transform& transform = _object->transform();
    switch (_kind) {
    case Kind::Position: return transform.setLocalPosition(value);
    case Kind::Rotation: return transform.setLocalEulerAngles(value);
    case Kind::Scale: return transform.setLocalScale(value);
    case Kind::Active: return _object->SetActive(value.x >= 0.5f);
    // The component is told after the write, so that it sees the new value.
    case Kind::Field: WriteField(_field, value); return _component->FieldsChanged();
    }
}

// The type is compared along with the address, since a struct and its first member can share one.
// This equality lets the mixer join channels of several clips that drive the same thing.
bool AnimatedProperty::operator==(const AnimatedProperty& other) const
{
    return _kind == other._kind && _object == other._object && _field.address == other._field.address &&
           _field.type == other._field.type;
}

}
