#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Vector.h"

#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace qel {

/// Who a mesh is baked for, and how finely.
struct NavSettings {
    static void Describe(TypeBuilder<NavSettings>& type);

    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;
    float cellSize = 0.1f;
};

/// Where an agent's centre can stand.
class NavMesh final : public Asset {
public:
    static constexpr std::array kExtensions = {".nav"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    /// Gives the bytes of a file. Each three corners are a triangle, wound as a Mesh's are.
    /// Throws a ContentError if there is nowhere to walk.
    static std::string Bake(std::span<const Vec3> corners, const NavSettings& settings);

    /// Throws a ContentError if the bytes are not what Bake gave.
    explicit NavMesh(std::string_view bytes);

    /// None if it is farther than `reach` along any axis.
    std::optional<Vec3> ClosestPoint(Vec3 point, float reach) const;

private:
    friend class NavPath;

    struct Place {
        unsigned polygon = 0;  ///< Zero for nowhere.
        Vec3 point;
    };

    /// Adds what lets the constructor trust the data, which Detour does not check.
    static std::string Seal(std::string_view data);

    Place Locate(Vec3 point, float reach) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}
