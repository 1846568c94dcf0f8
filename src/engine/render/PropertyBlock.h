#pragma once

#include "engine/math/Colour.h"
#include "engine/math/NameHash.h"

#include <memory>
#include <vector>

namespace qel {

class Json;
class Reader;
class Texture;

/// The name of a shader's value. Make it a constant where it is used in every frame.
struct PropertyId {
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : hash(NameHash(name)) {}
    constexpr PropertyId(std::string_view name) : hash(NameHash(name)) {}
    PropertyId(const std::string& name) : hash(NameHash(name)) {}

    bool operator==(const PropertyId&) const = default;

    int32_t hash = 0;
};

/// Values for a shader, by name. One that is not there reads as zero. In content:
///
///     { "_Metallic": 1, "_Angle": [1, 0], "_Color": "#b08d57", "_EmissionColor": { "colour": [3, 2, 1] },
///       "_BumpMap": "common/textures/Dents", "_MainTex": { "texture": "common/textures/Rust", "scale": [2, 2] } }
class PropertyBlock {
public:
    struct Value {
        enum class Kind { Numbers, Colour, Texture };

        PropertyId id;
        Kind kind = Kind::Numbers;
        Vec4 numbers;  ///< Of a texture: its scale, and then its offset.
        std::shared_ptr<Texture> texture;

        Colour colour() const { return {numbers.r, numbers.g, numbers.b, numbers.a}; }
        bool operator==(const Value&) const = default;
    };

    static constexpr Vec4 kUntiled{1, 1, 0, 0};

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetVector(PropertyId id, Vec4 value);

    /// It reaches the shader as linear light.
    void SetColour(PropertyId id, Colour value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    void SetTextureScale(PropertyId id, Vec2 scale);
    void SetTextureOffset(PropertyId id, Vec2 offset);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Colour GetColour(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    Vec2 GetTextureOffset(PropertyId id) const;

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const Value* Find(PropertyId id) const;

    bool isEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }
    bool operator==(const PropertyBlock&) const = default;

    void Read(Reader& reader, const Json& json);

protected:
    const PropertyBlock* _defaults = nullptr;  ///< Where to look for what it does not have.

private:
    Value& Slot(PropertyId id, Value::Kind kind);
    void ReadRecord(Reader& reader, const Json& json);

    std::vector<Value> _values;
};

}
