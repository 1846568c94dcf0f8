/*
 * Bakes loose triangles into the sealed bytes that NavMesh reads. Configure turns metres into
 * cells and refuses what Recast could not hold. FindFloors rasterizes the triangles and keeps the
 * floors with room for the agent. Bake then traces their outlines, builds polygons from those and
 * adds height detail, and Pack has Detour serialise the result. Each stage reads what an earlier
 * one made, so their order is fixed, and one that reports failure ends the bake through Require.
 */
#include "engine/data/ContentError.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace qel {
namespace {

constexpr float kCellHeight = 0.025f;
// Counted on the floor plan: at 0.1 m a side, this is just under 400 m by 400 m.
constexpr float kMostCells = 16e6f;
constexpr float kSmallestIsland = 1;  ///< Square metres.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool holds)
{
    if (!holds)
        throw ContentError("the navigation mesh is too intricate to be baked");
}

/// The settings, counted in cells.
rcConfig Configure(std::span<const Vec3> corners, const NavSettings& settings)
{
    // Negated as a whole, so that a NaN in these fails too. The limits fit Recast's bytes: 6 m are
    // 240 cells of height, and erosion doubles the radius, so 100 cells become 200.
    if (!(settings.cellSize >= 0.02f && settings.agentRadius >= 0 && settings.agentRadius <= 100 * settings.cellSize &&
          settings.stepHeight >= 0 && settings.stepHeight < settings.agentHeight && settings.agentHeight <= 6))
        throw ContentError("a navigation mesh needs cells of 0.02 m or more, and an agent that is taller than its "
                           "step and at most 6 m");

    Bounds bounds;
    for (const Vec3& corner : corners)
        bounds.Encapsulate(corner);
    const Vec3 cells = bounds.size() / Vec3(settings.cellSize, kCellHeight, settings.cellSize);
    // Recast keeps cell coordinates in 16 bits, and the heights of spans in fewer still.
    if (!((cells.x + 1) * (cells.z + 1) < kMostCells && std::max(cells.x, cells.z) < 0xffff &&
          cells.y < RC_SPAN_MAX_HEIGHT))
        throw ContentError("the colliders spread too far for a navigation mesh: leave some out by their layers");

    // Heights are rounded up to whole cells. This puts round ones just below the top of theirs.
    const float bottom = (std::floor(bounds.min.y / kCellHeight) - 0.9f) * kCellHeight;
    const auto inCells = [&](float metres) { return int(std::ceil(metres / settings.cellSize)); };
    // `height` is the extent along z, not upwards. Radius and headroom round up while the climb
    // rounds down, so rounding makes the agent more demanding. The smallest region is an area,
    // hence its second division by the cell size: at 0.1 m, 1 square metre is 100 cells.
    return {
        .width = inCells(bounds.size().x) + 1,
        .height = inCells(bounds.size().z) + 1,
        .cs = settings.cellSize,
        .ch = kCellHeight,
        .bmin = {bounds.min.x, bottom, bounds.min.z},
        .bmax = {bounds.max.x, bounds.max.y + 1, bounds.max.z},
        .walkableSlopeAngle = settings.maxSlope,
        .walkableHeight = int(std::ceil(settings.agentHeight / kCellHeight)),
        .walkableClimb = int(settings.stepHeight / kCellHeight),
        .walkableRadius = inCells(settings.agentRadius),
        .maxEdgeLen = inCells(8),
        .maxSimplificationError = 1.3f,
        .minRegionArea = inCells(kSmallestIsland / settings.cellSize),
        .mergeRegionArea = 400,
        .maxVertsPerPoly = DT_VERTS_PER_POLYGON,
        .detailSampleDist = 6 * settings.cellSize,
        .detailSampleMaxError = kCellHeight,
    };
}

/// The floors that an agent has room on.
Owned<rcCompactHeightfield> FindFloors(rcContext& context, const rcConfig& config, std::span<const Vec3> corners)
{
    const int cornerCount = int(corners.size()), triangleCount = cornerCount / 3;
    // The triangles share no corners, so the indices simply count up.
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    // Triangles that are too steep stay RC_NULL_AREA. They are rasterized all the same, and so
    // still stand in the way.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &corners[0].x, cornerCount, indices.data(),
                            triangleCount, areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), triangleCount, *solid, config.walkableClimb));
    // The order counts: the first filter makes low kerbs walkable, and the next two then take away
    // ledges and places without headroom, among those as well.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *floors));
    // Shrinks the floors by the agent's radius, so that the mesh holds places for its centre. It
    // must come before the distance field and the regions, which are built from what is left.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *floors));
    Require(rcBuildDistanceField(&context, *floors));
    Require(rcBuildRegions(&context, *floors, 0, config.minRegionArea, config.mergeRegionArea));
    return floors;
}

std::string Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const NavSettings& settings)
{
    // Detour's default filter passes over polygons that have no flag set, so without this no
    // search would find any.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Detour takes the agent's sizes in metres here, where rcConfig counted them in cells.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .bmin = {polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]},
        .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.stepHeight,
        .cs = polygons.cs,
        .ch = polygons.ch,
        .buildBvTree = true,
    };
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    const Owned<void> owner(data, dtFree);
    return {data, data + size};
}

}

// Recast needs no conversion: it too takes y for up, and Cross(b - a, c - a) for a triangle's normal.
std::string NavMesh::Bake(std::span<const Vec3> corners, const NavSettings& settings)
{
    // FindFloors takes the address of the first corner, so there must be one.
    if (corners.empty())
        throw ContentError("there are no static colliders to bake a navigation mesh from");
    const rcConfig config = Configure(corners, settings);
    rcContext context(false);
    const Owned<rcCompactHeightfield> floors = FindFloors(context, config, corners);

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *floors, config.maxSimplificationError, config.maxEdgeLen, *outlines));
    // Having no floor left is no failure to Recast, which just gives an empty set.
    if (outlines->nconts == 0)
        throw ContentError("the static colliders leave an agent nowhere to walk");

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, config.maxVertsPerPoly, *polygons));
    // The detail adds heights between the polygons' corners, so that points found on the mesh
    // follow the floor more closely.
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *floors, config.detailSampleDist, config.detailSampleMaxError,
                                  *detail));
    return Seal(Pack(*polygons, *detail, settings));
}

}
