#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Texture;

/// A trigger that grades the picture through its table once the player has stepped into it.
class LUTPostProcessingVolume final : public Component {
public:
    static void Describe(TypeBuilder<LUTPostProcessingVolume>& type);

    std::shared_ptr<Texture> lut;  ///< Flat, of 4096 pixels. None fades to the identity.

    void Check() const override;
    void OnTriggerEnter(Collider& other) override;
};

}
