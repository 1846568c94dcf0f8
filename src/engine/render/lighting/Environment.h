#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Material;

/// A scene's sky, fog and ambient light. They hold while it is the active scene.
class Environment : public Component {
public:
    static void Describe(TypeBuilder<Environment>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    struct Fog {
        static void Describe(TypeBuilder<Fog>& type);

        bool enabled = false;
        Colour colour = Colour::Rgb(0.5f, 0.5f, 0.5f);
        float start = 0;  ///< It thickens evenly from this distance to the next.
        float end = 100;
    };

    /// The active scene's or, if that has none, a plain one that is in no scene. What is made of that lasts only while
    /// its scene is the active one: the next scene without an environment starts with it plain.
    static Environment& Current();

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Material> sky;
    Fog fog;

    /// The light that comes from above, from the sides and from below.
    Colour ambientSky = Colour::Rgb(0.42f, 0.46f, 0.52f);
    Colour ambientHorizon = Colour::Rgb(0.33f, 0.34f, 0.35f);
    Colour ambientGround = Colour::Rgb(0.2f, 0.19f, 0.17f);

    float reflectionIntensity = 1;
};

}
