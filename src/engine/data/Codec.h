#pragma once

#include "engine/data/Asset.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Reader.h"
#include "engine/math/Colour.h"
#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"
#include "engine/system/Ref.h"

#include <map>
#include <optional>

// How each kind of field is read and copied and, if it is plain data, written. Include Describe.h rather than this.

namespace qel {

template <class T>
const TypeInfo& TypeOf();

/// By default a field is a record: a class with a Describe. It may add any of
///
///     void Read(Reader&, const Json&);  // to be written in a form of its own, and then it needs no Describe
///     void Check() const;               // as Component::Check
///     void CopyFrom(const Remap&, const T&);
template <class T>
struct Codec {
    static constexpr bool kIsRecord = requires { &T::Describe; };

    static void Read(Reader& reader, const Json& json, T& value)
    {
        if constexpr (requires { value.Read(reader, json); })
            value.Read(reader, json);
        else
            reader.ReadFields(json, TypeOf<T>(), &value);
        if constexpr (requires { value.Check(); })
            Reader::Check(json, [&] { value.Check(); });
    }

    static void Copy([[maybe_unused]] const Remap& remap, const T& from, T& to)
    {
        if constexpr (requires { to.CopyFrom(remap, from); })
            to.CopyFrom(remap, from);
        else if constexpr (kIsRecord)
            TypeOf<T>().CopyFields(remap, &from, &to);
        else
            to = from;
    }

    static Json Write(const T& value) requires kIsRecord { return TypeOf<T>().WriteFields(&value); }
};

template <class T>
concept Writable = requires(const T& value)
{
    Codec<T>::Write(value);
};

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

template <class T>
concept BasicValue = OneOf<T, bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Colour, Curve>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// A Quat is written as Euler angles, a Colour as "#rrggbb", "#rrggbbaa" or a list of 3 or 4 numbers, and a Curve as
/// one number or a list of keys, each [time, value] for straight lines or [time, value, inTangent, outTangent].
template <BasicValue T>
void ReadBasic(const Json& json, T& value);
template <BasicValue T>
Json WriteBasic(const T& value);

template <BasicValue T>
struct Codec<T> {
    static void Read(Reader&, const Json& json, T& value) { ReadBasic(json, value); }
    static void Copy(const Remap&, const T& from, T& to) { to = from; }
    static Json Write(const T& value) { return WriteBasic(value); }
};

template <Enumeration E>
struct Codec<E> {
    static void Read(Reader& reader, const Json& json, E& value) { value = E(reader.ReadEnum(json, kEnumNames<E>)); }
    static void Copy(const Remap&, const E& from, E& to) { to = from; }
    static Json Write(const E& value) { return Json(int64_t(value)); }
};

/// A list that is given replaces the one that was there.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(Reader& reader, const Json& json, std::vector<T>& list)
    {
        list = std::vector<T>(json.items().size());
        for (size_t i = 0; i < list.size(); ++i)
            Codec<T>::Read(reader, json.items()[i], list[i]);
    }

    static void Copy(const Remap& remap, const std::vector<T>& from, std::vector<T>& to)
    {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            Codec<T>::Copy(remap, from[i], to[i]);
    }

    static Json Write(const std::vector<T>& list) requires Writable<T>
    {
        Json json = Json::List();
        for (const T& item : list)
            json.Append(Codec<T>::Write(item));
        return json;
    }
};

/// Entries that are given join those that were there.
template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Reader& reader, const Json& json, Map& map)
    {
        for (const Json& member : json.members())
            Codec<T>::Read(reader, member, map[member.key()]);
    }

    static void Copy(const Remap& remap, const Map& from, Map& to)
    {
        to.clear();
        for (const auto& [key, value] : from)
            Codec<T>::Copy(remap, value, to[key]);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const Json& json, std::optional<T>& value)
    {
        if (json.isNull())
            value.reset();
        else
            Codec<T>::Read(reader, json, value ? *value : value.emplace(T()));
    }

    static void Copy(const Remap& remap, const std::optional<T>& from, std::optional<T>& to)
    {
        if (from)
            Codec<T>::Copy(remap, *from, to.emplace(T()));
        else
            to.reset();
    }

    static Json Write(const std::optional<T>& value) requires Writable<T>
    {
        return value ? Codec<T>::Write(*value) : Json();
    }
};

/// A path, as Reader::Resolve takes it, or null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Reader& reader, const Json& json, Ref<T>& ref)
    {
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = json.isNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(json, ClassName(typeid(T)), fits));
    }

    static void Copy(const Remap& remap, const Ref<T>& from, Ref<T>& to)
    {
        Tracked* copy = remap.CopyOf(from.handle().get());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

/// What a field wants of an asset.
struct AssetKind {
    const std::type_info& id;
    bool (*fits)(const Asset&);
    std::span<const char* const> extensions;  ///< Of a file asset.
    const TypeInfo& (*type)();                ///< What a record without a "type" is, if it can be anything.
};

template <class T>
AssetKind AssetKindOf()
{
    AssetKind kind{typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
    if constexpr (FileAsset<T>)
        kind.extensions = T::kExtensions;
    else
        kind.type = TypeOf<T>;
    return kind;
}

std::shared_ptr<Asset> ReadAsset(const Json& json, const AssetKind& kind);

/// An asset: its path, a data asset's record written in place, or null. Copies share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(Reader&, const Json& json, std::shared_ptr<T>& asset)
    {
        asset = std::static_pointer_cast<T>(ReadAsset(json, AssetKindOf<std::remove_const_t<T>>()));
    }

    static void Copy(const Remap&, const std::shared_ptr<T>& from, std::shared_ptr<T>& to) { to = from; }
};

template <class T>
void Reader::Read(const Json& json, T& value)
{
    Codec<T>::Read(*this, json, value);
}

}
