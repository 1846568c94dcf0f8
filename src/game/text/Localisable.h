#pragma once

namespace qel {

/// Something whose literal texts an authoring tool can turn into string ids.
class Localisable {
public:
    virtual void Localise() = 0;

protected:
    ~Localisable() = default;
};

}
