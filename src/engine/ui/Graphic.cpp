/*
 * Registers the colour and pointer blocking as fields, but not the tint.
 */
#include "engine/ui/Graphic.h"

namespace qel {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("colour", &Graphic::colour).Field("blocksPointer", &Graphic::blocksPointer);
}

}
