#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace qel {

/// Swaps its object for a pre-broken copy when it is struck hard. The pieces fly on and are gone within half a minute.
class Fracture final : public Component {
public:
    static void Describe(TypeBuilder<Fracture>& type);

    static constexpr float kBreakingSpeed = 2;  ///< Metres per second.

    TemplatePtr parts;  ///< Its direct children are the pieces, each with at least two materials.

    void Check() const override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<Object> breakable;
};

}
