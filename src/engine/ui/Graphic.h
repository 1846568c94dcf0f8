#pragma once

#include "engine/ui/Rectangle.h"

namespace qel {

class Material;
class Painter;

/// Something that a canvas draws.
class Graphic : public Element {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Colour colour = kWhite;
    bool blocksPointer = true;

    /// Multiplies `colour`. It belongs to the control that this graphic shows the state of.
    Colour tint = kWhite;

    /// Draws in its object's own space.
    virtual void Paint(Painter& painter) = 0;
};

}
