/*
 * Keeps coloured segments with the time at which each ends, and builds them into one mesh of
 * ribbons that face the viewer. The other shapes are all made of calls to Line, which keeps
 * nothing unless the service is enabled.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Ribbon.h"
#include "engine/system/Time.h"

namespace qel {

void DebugLines::Line(Vec3 from, Vec3 to, Colour colour, float seconds)
{
    if (Get()._enabled)
        Get()._segments.push_back({from, to, colour, Time::unscaledNow() + seconds});
}

void DebugLines::Circle(Vec3 centre, Vec3 normal, float radius, Colour colour, float seconds)
{
    constexpr int kSides = 32;
    const auto corner = [&](int i) {
        // Each step is 11.25 degrees. Corner 32 is a full turn, so the last line closes the
        // circle.
        return centre + AngleAxis(360.f * float(i) / kSides, normal) * Perpendicular(normal) * radius;
    };
    for (int i = 0; i < kSides && Get()._enabled; ++i)
        Line(corner(i), corner(i + 1), colour, seconds);
}

void DebugLines::Sphere(Vec3 centre, float radius, Colour colour, float seconds)
{
    for (const Vec3& axis : {kRight, kUp, kForward})
        Circle(centre, axis, radius, colour, seconds);
}

void DebugLines::Box(const Pose& centre, Vec3 size, Colour colour, float seconds)
{
    // Bits 1, 2 and 4 choose the side in x, y and z: corner 5 is (0.5, -0.5, 0.5) times the size.
    const auto corner = [&](int bits) { return centre * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size); };
    for (int from = 0; from < 8; ++from)
        for (const int axis : {1, 2, 4})
            if (!(from & axis))
                Line(corner(from), corner(from | axis), colour, seconds);
}

std::shared_ptr<Mesh> DebugLines::MeshSeenFrom(Vec3 viewer)
{
    constexpr float kWidthPerMetre = 0.004f;
    if (_segments.empty())
        return nullptr;
    if (!_mesh)
        _mesh = std::make_shared<Mesh>();

    // The same mesh is refilled in each call, so one that was handed out earlier changes with it.
    // Ribbons widen with distance to look equally thick: 0.04 at 10 metres.
    _mesh->Edit([&](Geometry& geometry) {
        geometry.vertices.clear();
        geometry.indices.clear();
        for (const Segment& segment : _segments) {
            const auto endAt = [&](Vec3 point) {
                return RibbonEnd{point, Distance(viewer, point) * kWidthPerMetre, segment.colour.linear()};
            };
            AddRibbon(geometry, viewer, endAt(segment.from), endAt(segment.to));
        }
    });
    return _mesh;
}

void DebugLines::DropExpired()
{
    // The comparison is strict, so a line of zero seconds stays for as long as the clock still
    // reads the time at which it was added.
    std::erase_if(_segments, [](const Segment& segment) { return segment.until < Time::unscaledNow(); });
}

}
