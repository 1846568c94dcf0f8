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

    /// The number of the light's first map, or -1 if there is no room for them. `lights` has the light's bit in
    /// the strokes' masks.
    int Add(const Light& light, uint32_t lights, Vec3 viewer);

    /// Brings what was added up to date, describes it in `maps`, and binds the texture. The sun's maps leave out what
    /// casts no shadow onto `receivers` within the `seen` frustum, and a far cascade what shades only those that a
    /// nearer one covers. No map draws what is narrower than its texel.
    void Draw(Painter& painter, std::span<const DrawList::Item> casters, const Frustum& seen,
              std::span<const Stroke> receivers, std::span<Map> maps);

private:
    struct Plan {
        View view;
        Vec2 texel;
        LayerMask layers;
        bool isSun;
        float reach = 0;        ///< How far along the sun's light a shadow on the map may fall from what casts it.
        float covers = 0;       ///< A sun's cascade is taken for all within this distance of its centre.
        bool isNearest = true;  ///< Of a sun's cascades; the rest need only shade what is beyond the one before.
        uint32_t lights = 0;    ///< The light's bit, in the masks of the strokes that it lights.
    };

    /// Where a sun's cascade may cast a shadow that is seen: on a receiver in view, within the cascade's own ball and
    /// beyond the nearer cascade's, if there is one.
    struct Beyond {
        Vec3 centre;
        float radius = 0;  ///< Of the nearer cascade's ball, or less than nothing for the nearest.
        Bounds within;
        Vec3 own;  ///< This cascade's ball, beyond which it shades nothing.
        float ownRadius = 0;
        const Frustum* seen = nullptr;
        std::vector<Bounds> receivers;

        bool Covers(const Bounds& bounds) const;
        /// Whether a shadow that `caster` casts along `light` may fall on something beyond the ball.
        bool IsShadedBeyond(const Bounds& caster, Vec3 light) const;
    };

    void AddCascade(const Light& sun, Vec3 viewer, float radius);
    void AddCone(const Light& light, Quat facing, float degrees);
    void Reserve(size_t layers);

    /// Chooses the strokes, and gives a number that changes whenever their shadows may have.
    size_t ChooseCasters(const Plan& plan, std::span<const DrawList::Item> casters, const Frustum& seen,
                         const Beyond* beyond);

    int _size;
    float _distance;
    std::vector<Plan> _plans;
    std::vector<size_t> _drawn;  ///< For each layer, what ChooseCasters said when it was drawn.
    std::vector<Stroke> _strokes;
    Beyond _beyond;
    size_t _changes = 0;
    TextureName _texture;
    Framebuffer _framebuffer = Framebuffer::New();
};

}
