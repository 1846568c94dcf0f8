/*
 * Works out normals and tangents for triangles, and keeps a mesh's sub-meshes, bounds and revision
 * in step with its geometry. ComputeTangents reads the normals, so they must be there first.
 */
#include "engine/render/Mesh.h"

namespace qel {

void Geometry::ComputeNormals()
{
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vec3 area = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += area;
    }
    // A vertex in no triangle, or whose triangles cancel out, has no direction to normalise.
    for (Vertex& vertex : vertices)
        vertex.normal = LengthSquared(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
}

void Geometry::ComputeTangents()
{
    std::vector<Vec3> alongU(vertices.size());
    std::vector<Vec3> alongV(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 edge1 = b.position - a.position, edge2 = c.position - a.position;
        const Vec2 step1 = b.uv - a.uv, step2 = c.uv - a.uv;
        // Twice the signed area in uv. At zero the uv give no direction, and the division below is
        // skipped.
        const float area = step1.x * step2.y - step2.x * step1.y;
        for (size_t corner = i; corner < i + 3 && area != 0; ++corner) {
            alongU[indices[corner]] += Normalised((edge1 * step2.y - edge2 * step1.y) / area);
            alongV[indices[corner]] += Normalised((edge2 * step1.x - edge1 * step2.x) / area);
        }
    }
    for (size_t i = 0; Vertex & vertex : vertices) {
        Vec3 tangent = Normalised(ProjectOnPlane(alongU[i], vertex.normal));
        if (tangent == Vec3())
            tangent = Perpendicular(vertex.normal);
        vertex.tangent = Vec4(tangent, Sign(Dot(Cross(vertex.normal, tangent), alongV[i++])));
    }
}

Mesh::Mesh(Geometry geometry) : _geometry(std::move(geometry))
{
    Changed();
}

void Mesh::Changed()
{
    // Edit drops a lone sub-mesh beforehand, so that it is made anew here for the new number of
    // indices.
    if (_geometry.subMeshes.empty())
        _geometry.subMeshes.push_back({0, uint32_t(_geometry.indices.size())});
    _bounds = {};
    for (const Vertex& vertex : _geometry.vertices)
        _bounds.Encapsulate(vertex.position);
    ++_revision;
}

}
