/*
 * Grows, tests and transforms boxes, with an inverted box standing for empty.
 */
#include "engine/math/Bounds.h"

namespace qel {

void Bounds::Encapsulate(const Bounds& other)
{
    // An empty box has infinite, inverted corners, which lose to any real one, so the first box
    // needs no special case.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const
{
    return isEmpty() ? point : glm::clamp(point, min, max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    if (isEmpty())
        return {};
    // Absolute axes add up how far each side reaches. Turned 45 degrees about z, a 2 by 2 box
    // becomes about 2.83 wide.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCentre(Vec3(matrix * Vec4(centre(), 1)), reach * size());
}

}
