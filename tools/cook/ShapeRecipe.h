#pragma once

#include "cook/Recipe.h"

namespace qel {

/// A model put together from simple solids. Textures on it repeat once in a metre, but cover a sphere or a quad once.
class ShapeRecipe final : public Recipe {
public:
    enum class Shape {
        Box,
        Quad,  ///< In x and y, facing -z.
        Sphere,
        Cylinder,  ///< This and the next three stand along y.
        Capsule,
        Torus,  ///< As thick as it is high.
        Lathe,  ///< `outline` is [radius, height] from the bottom up, and is turned about y.
        Prism,  ///< `outline` is [x, y], all in sight of its middle, and is drawn out along z.
    };

    struct Solid {
        static void Describe(TypeBuilder<Solid>& type);

        Shape shape = Shape::Box;
        Vec3 size{1};  ///< Overall. It scales an outline.
        Vec3 position;
        Quat rotation;
        float bevel = 0;  ///< The radius of a box's or a cylinder's edges.
        int sides = 24;
        std::vector<Vec2> outline;
        int material = 0;  ///< The sub-mesh that it goes into.

        /// Each copy is the one before it, turned about the model's origin and then moved by `step`.
        int count = 1;
        Vec3 step;
        Quat turn;
    };

    static void Describe(TypeBuilder<ShapeRecipe>& type);

    std::string extension() const override { return ".glb"; }
    void Make(const std::filesystem::path& file) const override;

private:
    std::vector<Solid> _solids;
};

}
