#pragma once

namespace qel {

/// A component implements this to let the game's pointer highlight and use its object.
class PointerAimHighlight {
public:
    virtual ~PointerAimHighlight() = default;
};

}
