/*
 * Keeps a position and a route on a NavMesh as a Detour corridor, which is a chain of polygons
 * from the position to the goal. Plan lays the corridor and MoveTo shifts its start. Both then
 * call FindCorners, which brings the next corner and the remaining length up to date.
 */
#include "engine/navigation/NavPath.h"

#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace qel {
namespace {

constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 128;
constexpr float kOnMesh = 0.5f;
constexpr float kShortCutRange = 15;

const dtQueryFilter kAnywhere;

Vec3 ToVec3(const float* v)
{
    return {v[0], v[1], v[2]};
}

}

NavPath::NavPath(std::shared_ptr<const NavMesh> mesh, Vec3 position)
    : _mesh(std::move(mesh)), _corridor(std::make_unique<dtPathCorridor>()), _corner(position)
{
    // setCorridor wants strictly fewer polygons than the corridor can hold, hence one more.
    _corridor->init(kMostPolygons + 1);
    _corridor->reset(_mesh->Locate(position, kOnMesh).polygon, &position.x);
}

NavPath::~NavPath() = default;

Vec3 NavPath::position() const
{
    return ToVec3(_corridor->getPos());
}

Vec3 NavPath::goal() const
{
    return ToVec3(_corridor->getTarget());
}

void NavPath::Plan(Vec3 goal)
{
    const dtNavMeshQuery& query = *_mesh->_query;
    dtPolyRef polygons[kMostPolygons];
    int count = 0;
    query.findPath(_corridor->getFirstPoly(), _mesh->Locate(goal, kOnMesh).polygon, _corridor->getPos(), &goal.x,
                   &kAnywhere, polygons, &count, kMostPolygons);
    if (count == 0)
        return;

    // If no way leads to the goal, the last polygon is the nearest one that the search found, and
    // the path ends at the point on it closest to the goal.
    Vec3 reached;
    query.closestPointOnPoly(polygons[count - 1], &goal.x, &reached.x, nullptr);
    _corridor->setCorridor(&reached.x, polygons, count);
    FindCorners();
}

void NavPath::MoveTo(Vec3 point)
{
    // This slides along the edges of the mesh, so the position may fall short of `point`.
    _corridor->movePosition(&point.x, _mesh->_query.get(), &kAnywhere);
    FindCorners();
}

bool NavPath::IsClear(Vec3 point) const
{
    dtRaycastHit hit{};
    _mesh->_query->raycast(_corridor->getFirstPoly(), _corridor->getPos(), &point.x, &kAnywhere, 0, &hit);
    // `t` is the fraction of the way at which a wall is hit, and a huge value if none is.
    return hit.t >= 1;
}

void NavPath::FindCorners()
{
    dtNavMeshQuery* query = _mesh->_query.get();
    float corners[kMostCorners][3];
    unsigned char flags[kMostCorners];
    dtPolyRef polygons[kMostCorners];
    const auto find = [&] {
        return _corridor->findCorners(corners[0], flags, polygons, kMostCorners, query, &kAnywhere);
    };

    // The search goes from polygon to polygon, and may have left a bend that nothing calls for.
    int count = find();
    if (count > 1) {
        // Looks past the next corner and may change the corridor, so the corners must be found
        // again.
        _corridor->optimizePathVisibility(corners[1], kShortCutRange, query, &kAnywhere);
        count = find();
    }

    // Detour drops corners that are almost underfoot, so on arrival there may be none.
    _corner = count > 0 ? ToVec3(corners[0]) : goal();
    _length = Distance(position(), _corner);
    for (int i = 1; i < count; ++i)
        _length += Distance(ToVec3(corners[i - 1]), ToVec3(corners[i]));
}

}
