/*
 * Puts a portal on the stage while it is enabled, and works out the space that it hides from an
 * eye as a pyramid cut off at the rectangle.
 */
#include "engine/render/OcclusionPortal.h"

#include "engine/render/Stage.h"

namespace qel {

void OcclusionPortal::Describe(TypeBuilder<OcclusionPortal>& type)
{
    type.Field("open", &OcclusionPortal::isOpen).Field("size", &OcclusionPortal::size);
}

std::array<Plane, 5> OcclusionPortal::SpaceHiddenFrom(Vec3 eye) const
{
    constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    const auto corner = [&](int i) { return transform().TransformPoint(Vec3(kCorners[i % 4] * size, 0)); };
    const Vec3 away = transform().position() - eye;
    // The portal's centre lies on the inner side, so a normal that points against it is turned
    // round.
    const auto inwards = [&](Vec3 normal) { return Normalised(normal * Sign(Dot(normal, away))); };

    std::array<Plane, 5> planes;
    for (int i = 0; i < 4; ++i) {
        const Vec3 normal = inwards(Cross(corner(i) - eye, corner(i + 1) - eye));
        planes[i] = {normal, -Dot(normal, eye)};
    }
    // This keeps what stands between the eye and the portal out of the hidden space.
    planes[4] = Plane::Through(transform().position(), inwards(transform().forward()));
    return planes;
}

void OcclusionPortal::OnEnable()
{
    Stage::Get().portals.Add(*this);
}

void OcclusionPortal::OnDisable()
{
    Stage::Get().portals.Remove(*this);
}

}
