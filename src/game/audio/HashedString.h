#pragma once

#include "engine/math/NameHash.h"

#include <string>

namespace qel {

class Json;
class Reader;

/// A name with its hash, which alone is compared. In content it is the name, and is hashed as it is read.
class HashedString {
public:
    HashedString() = default;
    explicit HashedString(std::string name) : _string(std::move(name)), _hash(NameHash(_string)) {}

    int32_t hash() const { return _hash; }
    const std::string& value() const { return _string; }
    void setValue(std::string name);

    bool operator==(const HashedString& other) const { return _hash == other._hash; }

    void Read(Reader& reader, const Json& json);

private:
    std::string _string;
    int32_t _hash = 0;
};

}
