/*
 * Picks the lights that matter to a view and hands them to the shaders in one uniform block.
 * Prepare sorts the candidates, marks on each stroke the lights that reach it, finds shadow maps
 * and cookie layers for lights that reach something, and then uploads. A light's place in _lights
 * is also its bit in a stroke and its index in the block, so that list must not change between
 * these steps. The returned strokes live in a member and last until the next call.
 */
#include "engine/render/gl/Lighting.h"

#include "engine/render/Stage.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"

namespace qel::gl {
namespace {

constexpr int kCookieSize = 256;

// As in Lighting.glsl.

struct LightEntry {
    Vec3 position;
    float kind = -1;
    Vec3 direction;
    float range = 0;
    Vec3 colour;
    float shadowStrength = 0;
    Vec2 cone{-3, -2};  ///< No cosine is so low.
    float shadowMap = -1;
    float cookie = -1;
    Mat4 worldToCookie;
};

struct LightingBlock {
    Vec4 ambientSky;
    Vec4 ambientHorizon;
    Vec4 ambientGround;
    Vec4 reflection;
    std::array<LightEntry, Lighting::kMostLights> lights;
    std::array<Shadows::Map, Shadows::kMostMaps> shadowMaps;
};

float SpotAngle(const Light& light)
{
    // The cone's cosines and its matrix both use this angle, so they agree. At 180 degrees a
    // projection's tangent would have no finite value.
    return Clamp(light.spotAngle, 1, 170);
}

Mat4 WorldToCookie(const Light& light)
{
    const Mat4 view = ViewMatrix(light.transform().pose());
    if (light.kind == Light::Kind::Spot)
        return Projection(FieldOfView::Symmetric(SpotAngle(light), 1), 0, light.range) * view;
    // Takes a square of cookieSize to the range from -1 to 1: a size of 10 gives a scale of 0.2,
    // so 5 becomes 1. The floor keeps a size of 0 from dividing by zero.
    return ComposeMatrix({}, {}, Vec3(2 / std::max(light.cookieSize, 1e-3f))) * view;
}

LightEntry EntryOf(const Light& light)
{
    LightEntry entry{.position = light.transform().position(),
                     .kind = float(light.kind),
                     .direction = light.transform().forward(),
                     .range = light.range,
                     .colour = Vec3(light.colour.linear()) * light.intensity,
                     .shadowStrength = Clamp01(light.shadowStrength),
                     .worldToCookie = WorldToCookie(light)};
    if (light.kind == Light::Kind::Spot) {
        const float edge = Radians(SpotAngle(light) / 2);
        // The outer edge comes first and has the lower cosine. A spot of 60 degrees gets the
        // cosines of 30 and 18 degrees, about 0.87 and 0.95, or with a cookie those of 30 and 27.
        entry.cone = {std::cos(edge), std::cos(edge * (light.cookie ? 0.9f : 0.6f))};
    }
    return entry;
}

}

bool Lighting::Candidate::Reaches(const DrawList::Item& item) const
{
    return light->cullingMask.Contains(item.layer) &&
           (light->kind == Light::Kind::Sun || Distance(item.bounds.ClosestPoint(position), position) < light->range) &&
           (!cone || cone->Intersects(item.bounds));
}

Lighting::Lighting(const GraphicsSettings& settings) : _shadows(settings)
{
    glTextureStorage3D(_cookieTexture, 1, GL_SRGB8_ALPHA8, kCookieSize, kCookieSize, kMostCookies);
    glTextureParameteri(_cookieTexture, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

std::span<const Stroke> Lighting::Prepare(Painter& painter, const DrawList& list, const Frustum& frustum,
                                          const TexturePtr& reflection)
{
    const Environment& environment = Environment::Current();
    const float gloss = environment.reflectionIntensity;
    // With a cube map, x is the intensity and z the last mip level, such as 8 for a width of 256.
    // Without one, the intensity moves to y.
    LightingBlock block{environment.ambientSky.linear(), environment.ambientHorizon.linear(),
                        environment.ambientGround.linear(),
                        reflection ? Vec4(gloss, 0, std::log2(reflection->width()), 0) : Vec4(0, gloss, 0, 0)};

    ChooseLights(list.viewpoint().position, frustum);
    const uint32_t used = AssignLights(painter, list);
    _shadows.Clear();
    _cookieCount = 0;
    for (size_t i = 0; i < _lights.size(); ++i) {
        const Light& light = *_lights[i].light;
        LightEntry& entry = block.lights[i] = EntryOf(light);
        if (used >> i & 1 && light.castsShadows)
            entry.shadowMap = float(_shadows.Add(light, 1u << i, list.viewpoint().position));
        if (used >> i & 1 && light.cookie)
            entry.cookie = float(AddCookie(painter, light.cookie));
    }
    // Comes before the upload, as it is handed the block's shadow maps.
    _shadows.Draw(painter, list.casters(), frustum, _strokes, block.shadowMaps);

    glNamedBufferData(_block, sizeof block, &block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 1, _block);
    glBindTextureUnit(kCookieUnit, _cookieTexture);
    painter.uploads.BindTexture(kReflectionUnit, reflection, Texture::Shape::Cube, {});
    return _strokes;
}

void Lighting::ChooseLights(Vec3 viewer, const Frustum& frustum)
{
    _lights.clear();
    Stage::Get().lights.ForEach([&](const Light& light) {
        const bool isSun = light.kind == Light::Kind::Sun;
        const Vec3 position = light.transform().position();
        const bool isInView =
            light.range > 0 && frustum.Intersects(Bounds::FromCentre(position, Vec3(2 * light.range)));
        if (!(light.intensity > 0) || !(isSun || isInView))
            return;

        // A sun's -1 is below every distance, which puts it ahead of the rest in the sorted list.
        Candidate candidate{&light, position, {}, isSun ? -1 : Distance(viewer, position)};
        if (light.kind == Light::Kind::Spot)
            candidate.cone = Frustum::FromMatrix(WorldToCookie(light));
        // Ties go after those already there: among -1, 2 and 5, another 2 becomes the third.
        _lights.insert(std::ranges::upper_bound(_lights, candidate.distance, {}, &Candidate::distance), candidate);
    });
    _lights.resize(std::min(_lights.size(), kMostLights));
}

uint32_t Lighting::AssignLights(Painter& painter, const DrawList& list)
{
    uint32_t used = 0;
    bool isLit = false;
    _strokes.clear();
    for (const DrawList::Item& item : list.seen()) {
        // The program is looked up only when the material differs from that of the item before.
        // Without a program, or with an unlit one, an item gets no lights.
        if (_strokes.empty() || _strokes.back().item->material != item.material) {
            const Program* program = painter.programs.For(item.material, Pass::Colour);
            isLit = program && program->isLit;
        }
        Stroke& stroke = _strokes.emplace_back(Stroke{&item});
        for (size_t i = 0; isLit && i < _lights.size(); ++i)
            stroke.lights |= uint32_t(_lights[i].Reaches(item)) << i;
        used |= stroke.lights;
    }
    return used;
}

int Lighting::AddCookie(Painter& painter, const TexturePtr& texture)
{
    if (_cookieCount == kMostCookies)
        return -1;

    Cookie& cookie = _cookies[_cookieCount];
    // A layer is drawn again only if its texture or revision has changed since it was filled, so
    // lights that keep their order cause no drawing. The weak pointer of a texture that is gone
    // locks to null, which matches no cookie.
    if (cookie.texture.lock() != texture || cookie.revision != texture->revision()) {
        cookie = {texture, texture->revision()};
        glNamedFramebufferTextureLayer(_cookieFramebuffer, GL_COLOR_ATTACHMENT0, _cookieTexture, 0, _cookieCount);
        DrawInto(_cookieFramebuffer, {{}, PixelSize(kCookieSize)});
        painter.DrawTexture(texture);
    }
    return _cookieCount++;
}

}
