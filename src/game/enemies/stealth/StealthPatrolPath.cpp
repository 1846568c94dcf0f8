/*
 * Maps step numbers to patrol points. A caller passes its step to GetNextPatrolPoint for the
 * following one and to GetPatrolPoint for the place itself. On a ping-pong path steps run past the
 * number of points, so a step must not be used as a subscript.
 */
#include "game/enemies/stealth/StealthPatrolPath.h"

namespace qel {

void StealthPatrolPoint::Describe(TypeBuilder<StealthPatrolPoint>& type)
{
    using T = StealthPatrolPoint;
    type.Field("_useFacingAngle", &T::_useFacingAngle).Field("_pauseTime", &T::_pauseTime).Field("_index", &T::_index);
}

void StealthPatrolPath::Describe(TypeBuilder<StealthPatrolPath>& type)
{
    using T = StealthPatrolPath;
    type.Field("_type", &T::_type).Field("_point", &T::_point);
}

void StealthPatrolPath::Check() const
{
    if (_point.empty())
        throw ContentError("a patrol path needs at least one \"_point\"");
    for (const Ref<StealthPatrolPoint>& point : _point)
        if (!point)
            throw ContentError("a patrol path's \"_point\" names nothing");
}

void StealthPatrolPath::OnCreate()
{
    // This replaces any index from the data. A point listed twice keeps its later position.
    for (int i = 0; i < count(); ++i)
        if (_point[size_t(i)])
            _point[size_t(i)]->setIndex(i);
}

int StealthPatrolPath::GetNextPatrolPoint(int idx) const
{
    const int n = count();
    if (n == 0)
        return 0;
    // Three ping-pong points give five steps, 0 to 4, and then 0 again.
    return _type == Type::PingPong ? (idx + 1) % (2 * n - 1) : (idx + 1) % n;
}

StealthPatrolPoint* StealthPatrolPath::GetPatrolPoint(int idx) const
{
    const int n = count();
    if (n == 0)
        return nullptr;
    // Steps past the end count back: with three points, step 3 is point 5 - 3 = 2 and step 4 is
    // point 1.
    if (_type == Type::PingPong && idx >= n)
        idx = 2 * n - 1 - idx;
    return _point[size_t(std::clamp(idx, 0, n - 1))].get();
}

StealthPatrolPoint* StealthPatrolPath::GetClosestPatrolPointTo(Vec3 position) const
{
    StealthPatrolPoint* closest = nullptr;
    float best = 0;
    for (const Ref<StealthPatrolPoint>& ref : _point) {
        StealthPatrolPoint* point = ref.get();
        if (!point)
            continue;
        const float d = LengthSquared(point->transform().position() - position);
        if (!closest || d < best) {
            closest = point;
            best = d;
        }
    }
    return closest;
}

}
