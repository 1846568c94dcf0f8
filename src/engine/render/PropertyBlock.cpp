/*
 * Stores a shader's properties as a list of values found by id, and reads them from JSON. Setters
 * get a place through Slot; getters go through Find, which falls back on _defaults. Each value has
 * a kind, and for a texture its four numbers are the scale in x and y and the offset in z and w.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/data/Describe.h"
#include "engine/render/Texture.h"

namespace qel {
namespace {

template <class T>
T ReadAs(Reader& reader, const Json& json)
{
    T value{};
    reader.Read(json, value);
    return value;
}

Vec4 ReadNumbers(Reader& reader, const Json& json)
{
    if (json.items().size() < 2 || json.items().size() > 4)
        json.FailExpecting("two to four numbers");
    Vec4 numbers;
    for (int axis = 0; const Json& item : json.items())
        numbers[axis++] = ReadAs<float>(reader, item);
    return numbers;
}

}

void PropertyBlock::SetVector(PropertyId id, Vec4 value)
{
    Slot(id, Value::Kind::Numbers).numbers = value;
}

void PropertyBlock::SetColour(PropertyId id, Colour value)
{
    Slot(id, Value::Kind::Colour).numbers = {value.r, value.g, value.b, value.a};
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture)
{
    // Only the texture is replaced, so a scale or offset that was set before stays.
    Slot(id, Value::Kind::Texture).texture = std::move(texture);
}

void PropertyBlock::SetTextureScale(PropertyId id, Vec2 scale)
{
    Vec4& tiling = Slot(id, Value::Kind::Texture).numbers;
    tiling = {scale, tiling.z, tiling.w};
}

void PropertyBlock::SetTextureOffset(PropertyId id, Vec2 offset)
{
    Vec4& tiling = Slot(id, Value::Kind::Texture).numbers;
    tiling = {tiling.x, tiling.y, offset};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->numbers : Vec4();
}

Colour PropertyBlock::GetColour(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->colour() : kClear;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const
{
    const Value* value = Find(id);
    return value ? value->texture : nullptr;
}

Vec2 PropertyBlock::GetTextureOffset(PropertyId id) const
{
    const Vec4 tiling = GetVector(id);
    return {tiling.z, tiling.w};
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const
{
    // Own values come first, and the defaults are asked in the same way, with their own defaults
    // if they have any.
    const auto found = std::ranges::find(_values, id, &Value::id);
    return found != _values.end() ? &*found : _defaults ? _defaults->Find(id) : nullptr;
}

PropertyBlock::Value& PropertyBlock::Slot(PropertyId id, Value::Kind kind)
{
    auto slot = std::ranges::find(_values, id, &Value::id);
    if (slot == _values.end()) {
        // A new value starts as a copy of the default, so setting the scale alone keeps the
        // default's texture. Find can reach only the defaults here, since _values lacks the id.
        const Value* standard = Find(id);
        slot = _values.insert(slot, standard ? *standard : Value{id});
    }
    // Another kind shares nothing with the old value, which is wiped: a colour set over a texture
    // drops both the texture and its tiling.
    if (slot->kind != kind)
        *slot = {id, kind, kUntiled};
    return *slot;
}

void PropertyBlock::Read(Reader& reader, const Json& json)
{
    // The JSON type picks the setter: 0.5 is a float, [1, 2] a vector, text that starts with # a
    // colour, and other text a texture.
    for (const Json& member : json.members()) {
        if (member.isNumber())
            SetFloat(member.key(), ReadAs<float>(reader, member));
        else if (member.isList())
            SetVector(member.key(), ReadNumbers(reader, member));
        else if (member.isRecord())
            ReadRecord(reader, member);
        else if (member.isString() && member.string().starts_with('#'))
            SetColour(member.key(), ReadAs<Colour>(reader, member));
        else
            SetTexture(member.key(), ReadAs<TexturePtr>(reader, member));
    }
}

void PropertyBlock::ReadRecord(Reader& reader, const Json& json)
{
    // Texture, scale and offset fill the same slot in whatever order they come. A colour is
    // another kind, so it and they replace each other.
    for (const Json& part : json.members()) {
        if (part.key() == "colour")
            SetColour(json.key(), ReadAs<Colour>(reader, part));
        else if (part.key() == "texture")
            SetTexture(json.key(), ReadAs<TexturePtr>(reader, part));
        else if (part.key() == "scale")
            SetTextureScale(json.key(), ReadAs<Vec2>(reader, part));
        else if (part.key() == "offset")
            SetTextureOffset(json.key(), ReadAs<Vec2>(reader, part));
        else
            part.FailExpecting(R"("colour", "texture", "scale" or "offset")");
    }
}

}
