#pragma once

#include "engine/ui/Rectangle.h"

namespace qel {

/// Lays its active children out from the top down, and makes itself as tall as they are.
class Stack final : public Element {
public:
    static void Describe(TypeBuilder<Stack>& type);

    void Arrange() const;

private:
    float _spacing = 0;
};

}
