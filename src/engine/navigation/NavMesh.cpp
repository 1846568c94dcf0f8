/*
 * Loads a baked navigation mesh and finds places on it. Seal puts a header with a hash in front of
 * the data, and the constructor refuses bytes whose header does not match before Detour reads
 * them. Searches on a mesh go through its one query and share its node pool, so they must not run
 * on several threads at once.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/data/Describe.h"
#include "engine/math/NameHash.h"

#include <fmt/core.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <new>

namespace qel {
namespace {

constexpr int kSearchNodes = 4096;

std::string HeaderOf(std::string_view data)
{
    // This is 16 characters long for whatever data, so the constructor can measure it with none.
    return fmt::format("QelNav1 {:08x}", uint32_t(NameHash(data)));
}

}

void NavSettings::Describe(TypeBuilder<NavSettings>& type)
{
    type.Field("agentRadius", &NavSettings::agentRadius)
        .Field("agentHeight", &NavSettings::agentHeight)
        .Field("stepHeight", &NavSettings::stepHeight)
        .Field("maxSlope", &NavSettings::maxSlope)
        .Field("cellSize", &NavSettings::cellSize);
}

std::shared_ptr<Asset> NavMesh::Decode(std::string bytes, std::string_view)
{
    return std::make_shared<NavMesh>(bytes);
}

std::string NavMesh::Seal(std::string_view data)
{
    return HeaderOf(data).append(data);
}

NavMesh::NavMesh(std::string_view bytes)
    : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    const std::string_view data = bytes.substr(std::min(bytes.size(), HeaderOf({}).size()));
    if (data.size() < sizeof(dtMeshHeader) || !bytes.starts_with(HeaderOf(data)))
        throw ContentError("this is no navigation mesh, or it is damaged");

    // Detour frees the tile with dtFree, so the bytes must come from dtAlloc. Until init has
    // succeeded they belong to `copy`, which frees them if this throws.
    std::unique_ptr<void, void (*)(void*)> copy(dtAlloc(data.size(), DT_ALLOC_PERM), dtFree);
    data.copy(static_cast<char*>(copy.get()), data.size());
    if (dtStatusFailed(_mesh->init(static_cast<unsigned char*>(copy.get()), int(data.size()), DT_TILE_FREE_DATA)))
        throw ContentError("this navigation mesh is of another version");
    static_cast<void>(copy.release());  // the mesh frees it with its tile
    // It fails only for want of memory for its search nodes, and a query without them would crash at its first search.
    if (dtStatusFailed(_query->init(_mesh.get(), kSearchNodes)))
        throw std::bad_alloc();
}

NavMesh::Place NavMesh::Locate(Vec3 point, float reach) const
{
    const dtQueryFilter anywhere;
    const Vec3 extents(reach);
    Place place;
    // A NaN or infinite point is not looked up. It also fails the comparison below, and so gives
    // nowhere.
    if (IsFinite(point))
        _query->findNearestPoly(&point.x, &extents.x, &anywhere, &place.polygon, &place.point.x);

    // Detour goes by the polygons' boxes, which reach farther than they do.
    return glm::all(glm::lessThanEqual(glm::abs(place.point - point), extents)) ? place : Place();
}

std::optional<Vec3> NavMesh::ClosestPoint(Vec3 point, float reach) const
{
    const Place place = Locate(point, reach);
    return place.polygon ? std::optional(place.point) : std::nullopt;
}

}
