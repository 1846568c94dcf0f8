#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Bounds.h"

#include <span>
#include <vector>

namespace qel {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec4 tangent{1, 0, 0, 1};  ///< Along u. Cross(normal, tangent) * w is along v.
    Vec2 uv;                   ///< From the bottom left of the texture.
    Vec4 colour{1};            ///< Linear.
};

/// A run of indices that is drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Triangles, clockwise when seen from the front, so that Cross(b - a, c - a) points out.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< Empty means one, of all the indices.

    /// Smooth wherever triangles share a vertex.
    void ComputeNormals();
    void ComputeTangents();
};

/// From glTF: every primitive of the file's scene becomes a sub-mesh, placed as its node is.
class Mesh final : public Asset {
public:
    static constexpr std::array kExtensions = {".glb", ".gltf"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    Mesh() = default;
    explicit Mesh(Geometry geometry);

    std::span<const Vertex> vertices() const { return _geometry.vertices; }
    std::span<const uint32_t> indices() const { return _geometry.indices; }
    std::span<const SubMesh> subMeshes() const { return _geometry.subMeshes; }
    const Bounds& bounds() const { return _bounds; }

    /// Changes the geometry in place, so a mesh that is rebuilt in every frame need not allocate.
    template <class Change>
    void Edit(const Change& change)
    {
        if (_geometry.subMeshes.size() == 1)
            _geometry.subMeshes.clear();
        change(_geometry);
        Changed();
    }

    /// Grows with each edit.
    uint32_t revision() const { return _revision; }

private:
    void Changed();

    Geometry _geometry;
    Bounds _bounds;
    uint32_t _revision = 0;
};

}
