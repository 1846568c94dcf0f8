#pragma once

#include "engine/render/gl/Painter.h"

namespace qel {
class GraphicsSettings;
class Light;
}

namespace qel::gl {

/// Shadow maps, in the layers of one texture. A map is drawn again only when something in it has changed.
class Shadows {
public:
    static constexpr int kMostMaps = 24;
    static constexpr int kSunCascades = 3;

    /// As in Lighting.glsl.
    struct Map {
        Mat4 worldToClip;
        Vec4 texel;
    };

    explicit Shadows(const GraphicsSettings& settings);

    void Clear() { _plans.clear(); }

    /// The number of the light's first map, or -1 if there is no room for them.
    int Add(const Light& light, Vec3 viewer);

    /// Brings what was added up to date, describes it in `maps`, and binds the texture. The sun's maps leave out what
    /// casts no shadow into the `seen` frustum.
    void Draw(Painter& painter, std::span<const DrawList::Item> casters, const Frustum& seen, std::span<Map> maps);

private:
    struct Plan {
        View view;
        Vec2 texel;
        LayerMask layers;
        bool isSun;
        float reach = 0;  ///< How far along the sun's light a shadow on the map may fall from what casts it.
    };

    void AddCascade(const Light& sun, Vec3 viewer, float radius);
    void AddCone(const Light& light, Quat facing, float degrees);
    void Reserve(size_t layers);

    /// Chooses the strokes, and gives a number that changes whenever their shadows may have.
    size_t ChooseCasters(const Plan& plan, std::span<const DrawList::Item> casters, const Frustum& seen);

    int _size;
    float _distance;
    std::vector<Plan> _plans;
    std::vector<size_t> _drawn;  ///< For each layer, what ChooseCasters said when it was drawn.
    std::vector<Stroke> _strokes;
    size_t _changes = 0;
    TextureName _texture;
    Framebuffer _framebuffer = Framebuffer::New();
};

}
