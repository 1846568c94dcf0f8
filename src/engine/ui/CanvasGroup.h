#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Fades or locks all that is on and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type)
    {
        type.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksPointer", &CanvasGroup::blocksPointer);
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}
