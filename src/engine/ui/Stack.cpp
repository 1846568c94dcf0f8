/*
 * Hangs each active child that has a rectangle from the top edge, below the one before.
 */
#include "engine/ui/Stack.h"

namespace qel {

void Stack::Describe(TypeBuilder<Stack>& type)
{
    type.Field("spacing", &Stack::_spacing);
}

void Stack::Arrange() const
{
    float depth = 0;
    for (const Object& child : object().children()) {
        if (Rectangle* row = child.isActiveSelf() ? child.GetComponent<Rectangle>() : nullptr) {
            row->anchorMin.y = row->anchorMax.y = 1;
            // With a depth of 30, a row 20 high with its pivot at 0.5 gets an offset of -40.
            row->setOffset({row->offset().x, -depth - row->size().y * (1 - row->pivot.y)});
            depth += row->size().y + _spacing;
        }
    }
    rectangle().setSize({rectangle().size().x, std::max(depth - _spacing, 0.f)});
}

}
