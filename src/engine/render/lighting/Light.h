#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Texture;

/// A sun or a spot shines along its object's z. At an intensity of 1, a white surface that faces a sun is white, and
/// so is one at arm's length from a lamp.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    enum class Kind { Sun, Point, Spot };

    void OnEnable() override;
    void OnDisable() override;

    Kind kind = Kind::Point;
    Colour colour = kWhite;
    float intensity = 1;
    float range = 10;      ///< Where a point or a spot has faded to nothing.
    float spotAngle = 45;  ///< From side to side.
    LayerMask cullingMask = LayerMask::All();

    bool castsShadows = false;
    float shadowStrength = 1;

    /// Multiplies the light. It fills a spot's cone, is wrapped round a point as a map is round a globe, and repeats
    /// across a sun's.
    std::shared_ptr<Texture> cookie;
    float cookieSize = 10;  ///< Of a sun's, in metres.
};

}
