/*
 * Builds a rectangle, rounded if asked, as a clockwise ring of corners, and cuts it down by linear
 * margins, each cut working on what the last one left.
 */
#include "engine/ui/Polygon.h"

namespace qel {

Polygon::Polygon(const Area& area, const Area& uvs, float cornerRadius)
{
    constexpr Vec2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    constexpr int kArcSteps = 6;

    // The radius is held to half the shorter side and to no less than 0: 15 on an area of 100 by
    // 20 becomes 10.
    const float radius = std::max(std::min({cornerRadius, area.size().x / 2, area.size().y / 2}), 0.f);
    const Area core{area.min + radius, area.max - radius};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= (radius > 0 ? kArcSteps : 0); ++step) {
            const float angle = Radians(180 - 90 * (float(corner) + float(step) / kArcSteps));
            const Vec2 position = core.PointAt(kCorners[corner]) + radius * Vec2(std::cos(angle), std::sin(angle));
            _corners[_count++] = {position, uvs.PointAt(area.FractionAt(position))};
        }
    }
}

void Polygon::Clip(FunctionRef<float(Vec2)> margin)
{
    // The copy is needed because the corners are rewritten from the start while they are still
    // being read.
    const Polygon whole = *this;
    const auto keep = [&](const Corner& corner) {
        if (_count < _corners.size())
            _corners[_count++] = corner;
    };

    _count = 0;
    for (size_t i = 0; i < whole._count; ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        const float before = margin(from.position), after = margin(to.position);
        if (before >= 0)
            keep(from);
        // Margins of 3 and -1 give a new corner at t = 0.75. A corner with a margin of exactly 0
        // is kept above and adds no second one here.
        if (const float t = InverseLerp(before, after, 0); before * after < 0)
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
}

}
