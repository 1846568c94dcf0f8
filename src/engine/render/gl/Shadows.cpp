/*
 * Keeps the shadow maps of all lights as layers of one depth texture, and draws a layer again only
 * when its contents change. `Add` plans a light's maps, several cascades for a sun, one cone for a
 * spot and six for other lights, and `Draw` then works through the plans. For each,
 * `ChooseCasters` picks the things whose shadows can matter and hashes them along with the view.
 * If the hash equals the one in `_drawn`, the layer stays as it is. A sun's cascades must lie next
 * to each other in `_plans`, as each looks at the one before it.
 */
#include "engine/render/gl/Shadows.h"

#include "engine/render/GraphicsSettings.h"
#include "engine/render/Mesh.h"
#include "engine/render/lighting/Light.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace qel::gl {
namespace {

// Hashes the raw bytes, so `T` must have no padding, whose contents could differ between equal
// values.
template <class T>
void Mix(size_t& hash, const T& value)
{
    hash = hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

}

Shadows::Shadows(const GraphicsSettings& settings) : _size(settings.shadowSize), _distance(settings.shadowDistance)
{
    glNamedFramebufferDrawBuffer(_framebuffer, GL_NONE);
    // One layer even without shadows, so that there is always a texture for `Draw` to bind.
    Reserve(1);
}

// Returns the index of the light's first map, or -1 if its maps do not all fit. The plans are then
// taken back, so that no light is left with part of its maps.
int Shadows::Add(const Light& light, uint32_t lights, Vec3 viewer)
{
    // A little wider than they need be, so that the filter stays on the map.
    constexpr float kMargin = 3;

    const size_t first = _plans.size();
    if (light.kind == Light::Kind::Sun) {
        for (int cascade = 1; cascade <= kSunCascades; ++cascade) {
            // The last cascade reaches the full distance and each one before it a third of the
            // next: for 90, the last has 90 and the one before it 30.
            AddCascade(light, viewer, _distance * std::pow(3.f, float(cascade - kSunCascades)));
            _plans.back().isNearest = cascade == 1;
            _plans.back().lights = lights;
        }
    } else if (light.kind == Light::Kind::Spot) {
        // With the clamp and the margin the cone is at most 173 degrees, which stays below the 180
        // that no flat projection can hold.
        AddCone(light, light.transform().rotation(), Clamp(light.spotAngle, 1, 170) + kMargin);
    } else {
        // The order of the axes settles which layer looks which way: the first map along `kRight`,
        // the sixth along `-kForward`.
        for (const Vec3& axis : {kRight, -kRight, kUp, -kUp, kForward, -kForward})
            AddCone(light, LookRotation(axis), 90 + kMargin);
    }

    if (_plans.size() <= kMostMaps)
        return int(first);
    _plans.resize(first);
    return -1;
}

void Shadows::AddCascade(const Light& sun, Vec3 viewer, float radius)
{
    // It lies all round the viewer and moves in strides of whole texels, so shadows keep still as the head moves.
    const float texel = 2 * radius / float(_size);
    const int texelsPerStride = _size / 16;
    const float stride = texel * float(texelsPerStride);
    const Quat facing = sun.transform().rotation();
    // The rounding is done in the light's own axes, where the texels lie. For radius 32 and size
    // 1024, a texel is 0.0625 and a stride of 64 texels is 4, so a viewer at 5.9 on an axis gets a
    // centre at 4, and one at 6.5 gets 8.
    const Vec3 centre = facing * (glm::round(Inverse(facing) * viewer / stride) * stride);
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius, radius);
    // As Lighting.glsl chooses a cascade, less the two texels that it pushes a surface out by.
    const float covers = 0.98f * radius - 2 * texel;
    _plans.push_back({{{centre, facing}, projection, {{}, PixelSize(_size)}},
                      {texel, 0},
                      sun.cullingMask,
                      true,
                      2 * radius,
                      covers});
}

void Shadows::AddCone(const Light& light, Quat facing, float degrees)
{
    constexpr float kNearClip = 0.05f;
    const auto field = FieldOfView::Symmetric(degrees, 1);
    const View view{
        {light.transform().position(), facing}, Projection(field, kNearClip, light.range), {{}, PixelSize(_size)}};
    // A cone's texels grow with distance, so the constant part is 0. With `field.up` at 1 and size
    // 1024, a texel 10 away is 20 / 1024, about 0.02 wide.
    _plans.push_back({view, {0, 2 * field.up / float(_size)}, light.cullingMask, false});
}

void Shadows::Reserve(size_t layers)
{
    if (layers <= _drawn.size())
        return;
    // Storage of this kind cannot grow, so a larger texture replaces the old one. It starts
    // without contents, hence every hash is forgotten and all layers are drawn again.
    _drawn.assign(layers, 0);
    _texture = TextureName::New(GL_TEXTURE_2D_ARRAY);
    glTextureStorage3D(_texture, 1, GL_DEPTH_COMPONENT24, _size, _size, GLsizei(layers));
    glTextureParameteri(_texture, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTextureParameteri(_texture, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTextureParameteri(_texture, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTextureParameteri(_texture, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

bool Shadows::Beyond::Covers(const Bounds& bounds) const
{
    // Takes the farthest corner of the box, so the whole box has to lie in the sphere. With a
    // negative radius nothing is covered.
    const Vec3 farthest = glm::max(glm::abs(bounds.min - centre), glm::abs(bounds.max - centre));
    return glm::length(farthest) <= radius;
}

bool Shadows::Beyond::IsShadedBeyond(const Bounds& caster, Vec3 light) const
{
    for (const Bounds& receiver : receivers) {
        // How far along the light the caster overlaps the receiver, on every axis at once.
        float from = 0, to = kInfinity;
        for (int axis = 0; axis < 3 && from <= to; ++axis) {
            const float step = light[axis];
            // For a caster from 4 to 5 in height, a receiver from 0 to 1 and a step of -1, `low`
            // is -5 and `high` is -3. Divided by the step these are 5 and 3, so the overlap runs
            // from 3 to 5; the minimum and maximum below put them in order.
            const float low = receiver.min[axis] - caster.max[axis], high = receiver.max[axis] - caster.min[axis];
            if (step == 0) {
                // Without movement on this axis the two overlap throughout or not at all; -1 ends
                // the loop and rejects the receiver.
                to = low <= 0 && high >= 0 ? to : -1;
                continue;
            }
            from = std::max(from, std::min(low / step, high / step));
            to = std::min(to, std::max(low / step, high / step));
        }
        if (from > to)
            continue;

        // Where on the receiver the shadow may fall.
        Bounds fallen{glm::max(receiver.min, within.min), glm::min(receiver.max, within.max)};
        for (int axis = 0; axis < 3; ++axis) {
            const float start = light[axis] * from;
            // `to` is still infinite if no axis has limited it, and zero times infinity would be
            // NaN.
            const float end = light[axis] == 0 ? 0.f : light[axis] * to;
            fallen.min[axis] = std::max(fallen.min[axis], caster.min[axis] + std::min(start, end));
            fallen.max[axis] = std::min(fallen.max[axis], caster.max[axis] + std::max(start, end));
        }
        // The shadow counts only where this cascade is the one to show it: within its own sphere,
        // not wholly inside the nearer cascade, and in sight. One such receiver is enough.
        if (!fallen.isEmpty() && Distance(fallen.ClosestPoint(own), own) < ownRadius && !Covers(fallen) &&
            seen->Intersects(fallen))
            return true;
    }
    return false;
}

size_t Shadows::ChooseCasters(const Plan& plan, std::span<const DrawList::Item> casters, const Frustum& seen,
                              const Beyond* beyond)
{
    // A sun's shadow falls along its light, so what casts one that can be seen lies in the frustum or up the light.
    const Vec3 along = plan.view.pose.rotation * kForward * plan.reach;
    // The box round both ends of the sweep is larger than the sweep itself, so this may keep a
    // caster too many but loses none.
    const auto isSeen = [&](const Bounds& bounds) {
        Bounds swept = bounds;
        swept.Encapsulate({bounds.min + along, bounds.max + along});
        return seen.Intersects(swept);
    };

    const Mat4 worldToClip = plan.view.worldToClip();
    // For a sun, the plane that faces along the light is moved to infinity below, so that it
    // rejects nothing; `GL_DEPTH_CLAMP` in `Draw` then does the flattening.
    Frustum frustum = Frustum::FromMatrix(worldToClip);

    // What stands between the sun and its map is flattened onto the map's near side.
    for (Plane& plane : frustum.planes)
        if (plan.isSun && Dot(plane.normal, plan.view.pose.rotation * kForward) > 0.9f)
            plane.offset = kInfinity;

    // A caster narrower than a texel of the map where it stands leaves at most a faint smudge under the filter.
    const Vec3 light = plan.view.pose.position;
    const auto isTooSmall = [&](const Bounds& bounds) {
        const float texel = plan.texel.x + plan.texel.y * Distance(bounds.ClosestPoint(light), light);
        return 2 * glm::length(bounds.extents()) < texel;
    };

    size_t hash = 0;
    Mix(hash, worldToClip);
    _strokes.clear();
    for (const DrawList::Item& item : casters) {
        if (!plan.layers.Contains(item.layer) || !frustum.Intersects(item.bounds) || isTooSmall(item.bounds) ||
            (plan.isSun && !isSeen(item.bounds)) ||
            (beyond && !beyond->IsShadedBeyond(item.bounds, plan.view.pose.rotation * kForward)))
            continue;
        _strokes.push_back({&item});
        Mix(hash, item.matrix);
        Mix(hash, item.bounds);
        // A caster with holes gets a new number each time, so its map never matches the last hash
        // and is drawn every time.
        Mix(hash, std::array<size_t, 5>{size_t(item.mesh.get()), item.mesh->revision(), item.subMesh, item.pieces,
                                        Painter::HasHoles(item.material) ? ++_changes : 0});
    }
    return hash;
}

void Shadows::Draw(Painter& painter, std::span<const DrawList::Item> casters, const Frustum& seen,
                   std::span<const Stroke> receivers, std::span<Map> maps)
{
    Reserve(_plans.size());
    // The texture is about to be drawn into, and OpenGL leaves reading and writing the same
    // texture at once undefined.
    glBindTextureUnit(kShadowUnit, 0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the light, so that surfaces do not shade
    // themselves.
    glPolygonOffset(2, 4);

    for (size_t layer = 0; layer < _plans.size(); ++layer) {
        const Plan& plan = _plans[layer];
        // Filled in before the layer may be skipped, since the shaders need the matrix of an
        // unchanged map too. `maps` must have room for every plan.
        maps[layer] = {plan.view.worldToClip(), {plan.texel, 0, 0}};
        if (plan.isSun) {
            // The nearest cascade has none before it.
            const Plan& nearer = plan.isNearest ? plan : _plans[layer - 1];
            _beyond.centre = nearer.view.pose.position;
            _beyond.radius = plan.isNearest ? -1 : nearer.covers;
            // Farther out, the next cascade takes over, or for the last, the shadow has faded.
            _beyond.within = Bounds::FromCentre(plan.view.pose.position, Vec3(plan.reach));
            _beyond.own = plan.view.pose.position;
            _beyond.ownRadius = plan.reach / 2;
            _beyond.seen = &seen;
            _beyond.receivers.clear();
            // Receivers wholly inside the nearer cascade take their shadows from there, so they
            // give no reason to draw a caster here.
            for (const Stroke& stroke : receivers)
                if (const Bounds& bounds = stroke.item->bounds;
                    stroke.item->receivesShadows && stroke.lights & plan.lights && !_beyond.Covers(bounds))
                    _beyond.receivers.push_back(bounds);
        }
        // The new hash is stored in the same step. A caster that leaves changes it too, so a map
        // that has become empty is still cleared.
        if (const size_t contents = ChooseCasters(plan, casters, seen, plan.isSun ? &_beyond : nullptr);
            std::exchange(_drawn[layer], contents) == contents)
            continue;

        glNamedFramebufferTextureLayer(_framebuffer, GL_DEPTH_ATTACHMENT, _texture, 0, GLint(layer));
        SetEnabled(GL_DEPTH_CLAMP, plan.isSun);
        painter.SetView(_framebuffer, plan.view);
        painter.ClearDepthAndStencil();
        painter.Draw(_strokes, Pass::Shadow);
    }

    glDisable(GL_DEPTH_CLAMP);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindTextureUnit(kShadowUnit, _texture);
}

}
