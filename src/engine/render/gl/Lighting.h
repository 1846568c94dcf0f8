#pragma once

#include "engine/render/gl/Shadows.h"

namespace qel::gl {

/// Chooses the lights for a view, and tells the shaders of them. Suns come first, and then the nearest.
class Lighting {
public:
    static constexpr size_t kMostLights = 32;
    static constexpr int kMostCookies = 8;

    explicit Lighting(const GraphicsSettings& settings);

    /// Gives what the list sees, each with its lights. Without a `reflection`, surfaces reflect the ambient light.
    std::span<const Stroke> Prepare(Painter& painter, const DrawList& list, const Frustum& frustum,
                                    const TexturePtr& reflection);

private:
    struct Candidate {
        const Light* light;
        Vec3 position;
        std::optional<Frustum> cone;
        float distance;

        bool Reaches(const DrawList::Item& item) const;
    };

    struct Cookie {
        std::weak_ptr<Texture> texture;
        uint32_t revision = 0;
    };

    void ChooseLights(Vec3 viewer, const Frustum& frustum);

    /// Gives the lights that reach anything.
    uint32_t AssignLights(Painter& painter, const DrawList& list);

    /// Its layer, or -1 if there is no room.
    int AddCookie(Painter& painter, const TexturePtr& texture);

    Shadows _shadows;
    std::vector<Candidate> _lights;
    std::vector<Stroke> _strokes;
    std::array<Cookie, kMostCookies> _cookies;
    int _cookieCount = 0;
    TextureName _cookieTexture = TextureName::New(GL_TEXTURE_2D_ARRAY);
    Framebuffer _cookieFramebuffer = Framebuffer::New();
    Buffer _block = Buffer::New();
};

}
