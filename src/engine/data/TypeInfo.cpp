/*
 * Walks the tables of a described class by name, so that code can reach fields and operations
 * without knowing the C++ type. Each walk covers the class's own entries and hands over to `base`
 * for the rest. On that step `toBase` must convert the owner, because a base may lie at another
 * address within the object.
 */
#include "engine/data/TypeInfo.h"

#include "engine/data/Describe.h"

namespace qel {
namespace {

// Treats a vector or colour as consecutive floats, so "y" of a Vec3 is the float at index 1. Any
// other type has no axes, and gives an empty pointer.
FieldPointer FindAxis(FieldPointer field, std::string_view axis)
{
    const std::string_view axes = field.As<Vec2>()     ? "xy"
                                  : field.As<Vec3>()   ? "xyz"
                                  : field.As<Vec4>()   ? "xyzw"
                                  : field.As<Colour>() ? "rgba"
                                                       : "";
    if (axis.size() != 1 || axes.find(axis) == axes.npos)
        return {};
    return {static_cast<float*>(field.address) + axes.find(axis), &ValueTypeOf<float>()};
}

}

bool TypeInfo::IsA(std::string_view typeName) const
{
    return name == typeName || (base && base->IsA(typeName));
}

FieldPointer TypeInfo::FindField(void* owner, std::string_view path) const
{
    std::string_view rest = path;
    // A class's own field hides one of the same name in its base.
    const auto field = std::ranges::find(fields, TakeUntil(rest, '.'), &FieldInfo::name);
    // The base gets the whole `path`, since `rest` has already lost its first name.
    if (field == fields.end())
        return base ? base->FindField(toBase(owner), path) : FieldPointer();

    const FieldPointer found{field->locate(owner, field->member), field->type};
    if (rest.empty())
        return found;
    // For "size.y", `found` is the field "size" and `rest` is "y". A record looks the rest up
    // among its own fields, to any depth.
    return found.type->record ? found.type->record().FindField(found.address, rest) : FindAxis(found, rest);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const
{
    const auto found = std::ranges::find(operations, operationName, &OperationInfo::name);
    return found != operations.end() ? &*found : base ? base->FindOperation(operationName) : nullptr;
}

void TypeInfo::Call(const OperationInfo& operation, void* owner, const void* argument) const
{
    // Matched by address and not by name, to learn which class declared it. So `operation` must be
    // the very element that FindOperation returned for this type or a derived one, not a copy of
    // it.
    if (std::ranges::any_of(operations, [&](const OperationInfo& own) { return &own == &operation; }))
        operation.call(owner, argument);
    else
        base->Call(operation, toBase(owner), argument);
}

void TypeInfo::CopyFields(const Remap& remap, const void* from, void* to) const
{
    // The cast is only there because `locate` and `toBase` take plain pointers; `copy` receives
    // the source as const again.
    void* source = const_cast<void*>(from);
    if (base)
        base->CopyFields(remap, toBase(source), toBase(to));
    for (const FieldInfo& field : fields)
        field.type->copy(remap, field.locate(source, field.member), field.locate(to, field.member));
}

Json TypeInfo::WriteFields(const void* owner) const
{
    void* source = const_cast<void*>(owner);
    // The base makes the record, so its fields are added before those of the derived class.
    Json record = base ? base->WriteFields(toBase(source)) : Json::Record();
    for (const FieldInfo& field : fields)
        if (field.type->write)
            record.Add(std::string(field.name), field.type->write(field.locate(source, field.member)));
    return record;
}

}
