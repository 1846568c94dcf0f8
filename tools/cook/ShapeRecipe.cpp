/*
 * Builds meshes from simple solids and writes them as one binary glTF file. For each solid, Make
 * has GeometryOf build the triangles once, then adds a placed copy for each count to the primitive
 * of its material. Boxes and quads are made directly from grids, while the other shapes sweep an
 * outline, round the y axis or along z. Geometry stays in the engine's conventions until
 * Primitive::Add converts it. The primitives then share a single buffer in the model, to which
 * each appends its data.
 */
#include "cook/ShapeRecipe.h"

#include "engine/render/Mesh.h"

#include <tiny_gltf.h>

namespace qel {
namespace {

using Shape = ShapeRecipe::Shape;
using Solid = ShapeRecipe::Solid;

/// Edges that bend by less than this are shaded as one smooth surface.
constexpr float kCreaseDegrees = 40;

/// Winds it to face the way that its normals do, and drops it if it has no area.
void AddTriangle(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c)
{
    const std::vector<Vertex>& v = geometry.vertices;
    // The sign tells whether the corners turn the way that the normals point, so callers can give
    // them in either order. For (0,0,0), (1,0,0), (0,1,0) with normals along -z it is -3, and the
    // last two are swapped.
    const float facing = Dot(Cross(v[b].position - v[a].position, v[c].position - v[a].position),
                             v[a].normal + v[b].normal + v[c].normal);
    if (std::abs(facing) > 1e-12f)
        geometry.indices.insert(geometry.indices.end(), {a, facing > 0 ? b : c, facing > 0 ? c : b});
}

void AddGrid(Geometry& geometry, int columns, int rows, FunctionRef<Vertex(int column, int row)> vertexAt)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Indices count from the start of the whole geometry, so a grid can be added after
            // others. In a first grid of four columns, vertex 5 makes the triangles 5, 4, 0 and 5,
            // 0, 1, which use only vertices that exist already.
            const auto here = uint32_t(geometry.vertices.size());
            geometry.vertices.push_back(vertexAt(column, row));
            if (row > 0 && column > 0) {
                AddTriangle(geometry, here, here - 1, here - columns - 1);
                AddTriangle(geometry, here, here - columns - 1, here - columns);
            }
        }
    }
}

/// One side of a box with rounded edges. `facing` turns it from the -z side.
void AddBoxFace(Geometry& geometry, Quat facing, Vec3 size, float bevel)
{
    // The size as seen from this side, where z is the depth. Turned by 90 degrees about y, a size
    // of (1, 2, 3) becomes (3, 2, 1); the signs that a turn may bring are dropped.
    const Vec3 half = glm::abs(Inverse(facing) * size) / 2.f;
    // The box that is left when the rounding is taken off. The bevel is capped at the smallest
    // half, so this never goes below zero.
    const Vec3 core = half - std::min({bevel, half.x, half.y, half.z});
    const int lines = bevel > 0 ? 4 : 2;
    const auto lineAt = [&](int line, int axis) {
        // For a unit cube with a bevel of 0.1 the lines lie at -0.5, -0.4, 0.4 and 0.5. Without a
        // bevel there are just the two outer ones.
        return (line == 0 || line == lines - 1 ? half : core)[axis] * (line < lines / 2 ? -1.f : 1.f);
    };

    AddGrid(geometry, lines, lines, [&](int column, int row) {
        const Vec3 flat(lineAt(column, 0), lineAt(row, 1), -half.z);
        // Each point is pulled back to the core and pushed out again by the bevel, which rounds
        // edges and corners alike. This side covers the curve as far as the middle of each edge,
        // and its neighbour does the rest.
        const Vec3 inner = glm::clamp(flat, -core, core);
        // Without a bevel `flat` and `inner` are the same point, and their difference has no
        // direction to normalise.
        const Vec3 normal = bevel > 0 ? Normalised(flat - inner) : -kForward;
        return Vertex{.position = facing * (inner + normal * (half.z - core.z)),
                      .normal = facing * normal,
                      .uv = Vec2(flat + half)};
    });
}

void AddArc(std::vector<Vec2>& outline, Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps)
{
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, float(step) / float(steps)));
        const Vec2 point = centre + radii * Vec2(std::cos(angle), std::sin(angle));
        // Points that coincide are dropped, since an edge without length would have no normal. An
        // arc of radius zero thus adds one point at most.
        if (outline.empty() || Length(point - outline.back()) > 1e-6f)
            outline.push_back(point);
    }
}

/// Anticlockwise, so that the outside is on its right.
std::vector<Vec2> OutlineOf(const Solid& solid)
{
    // In an outline for turning, x is the distance from the axis and y the height.
    const Vec2 half = Vec2(solid.size) / 2.f;
    const int quarter = std::max(solid.sides / 6, 1);
    std::vector<Vec2> outline;
    if (solid.shape == Shape::Sphere) {
        AddArc(outline, {}, half, -90, 90, 3 * quarter);
    } else if (solid.shape == Shape::Torus) {
        // The size gives the outer width and the thickness of the ring. For 1 and 0.2 the tube has
        // a radius of 0.1 about a centre 0.4 from the axis. The outline ends where it began, which
        // AddSweep takes as closed.
        AddArc(outline, {half.x - half.y, 0}, Vec2(half.y), -180, 180, 3 * quarter);
    } else if (solid.shape == Shape::Cylinder || solid.shape == Shape::Capsule) {
        // A capsule takes the largest radius that fits, so 1 wide and 2 high gives 0.5. A cylinder
        // without a bevel gets 0, and its arcs shrink to corners, which leaves four points and
        // three edges.
        const float radius = std::min({solid.shape == Shape::Capsule ? kInfinity : solid.bevel, half.x, half.y});
        const int steps = solid.shape == Shape::Capsule ? std::max(quarter, 3) : 3;
        outline.emplace_back(0, -half.y);
        AddArc(outline, {half.x - radius, radius - half.y}, Vec2(radius), -90, 0, steps);
        AddArc(outline, half - radius, Vec2(radius), 0, 90, steps);
        AddArc(outline, {0, half.y}, {}, 0, 0, 1);
    } else {
        for (const Vec2& point : solid.outline)
            outline.push_back(point * Vec2(solid.size));
    }
    return outline;
}

/// Sweeps each edge of an outline through `stations` places. `place` is given a point of it, with its normal, and
/// with the distance along the outline as v.
void AddSweep(Geometry& geometry, const std::vector<Vec2>& outline, int stations,
              FunctionRef<Vertex(Vertex, int station)> place)
{
    const int edges = int(outline.size()) - 1;
    const bool closed = Length(outline.front() - outline.back()) < 1e-5f;
    const auto normalOf = [&](int edge) {
        // In a closed outline the first and last edges are neighbours. In an open one an end edge
        // is its own neighbour, and so keeps its own normal there.
        edge = closed ? (edge + edges) % edges : std::clamp(edge, 0, edges - 1);
        return Normalised(Cross(Vec3(outline[edge + 1] - outline[edge], 0), kForward));
    };

    float distance = 0;
    for (int edge = 0; edge < edges; ++edge) {
        const float length = Length(outline[edge + 1] - outline[edge]);
        // Each edge has vertices of its own, so a corner can carry two normals and stay sharp.
        AddGrid(geometry, stations, 2, [&](int station, int end) {
            const Vec3 own = normalOf(edge), neighbour = normalOf(edge + 2 * end - 1);
            // `end` 0 looks at the edge before and 1 at the edge after. The steps of a rounded rim
            // bend by 30 degrees and blend, while the 90 degrees of a plain cylinder's rim stay
            // sharp.
            const Vec3 normal = Angle(own, neighbour) < kCreaseDegrees ? Normalised(own + neighbour) : own;
            return place(
                {.position = Vec3(outline[edge + end], 0), .normal = normal, .uv = {0, distance + length * float(end)}},
                station);
        });
        distance += length;
    }
}

void AddTurned(Geometry& geometry, const Solid& solid)
{
    const std::vector<Vec2> outline = OutlineOf(solid);
    // The outline's width comes from size.x, so the depth is scaled to match: a size of (2, 1, 1)
    // squashes z by half.
    const Vec3 squash(1, 1, solid.size.z / solid.size.x);
    const float girth = 2 * kPi * std::ranges::max(outline, {}, [](Vec2 point) { return point.x; }).x;
    // One station more than there are sides: the last lies where the first does, but has the u of
    // a full round, so the texture does not run backwards over the final side.
    AddSweep(geometry, outline, solid.sides + 1, [&](Vertex vertex, int side) {
        const float around = float(side) / float(solid.sides);
        const Quat turn = AngleAxis(-360 * around, kUp);
        if (solid.shape == Shape::Sphere)
            vertex.uv = {around, Angle(-kUp, vertex.position) / 180};
        else if (std::abs(vertex.normal.y) > 0.98f && solid.shape != Shape::Torus)
            vertex.uv = Vec2((turn * vertex.position).x, (turn * vertex.position).z) + 0.5f;
        else
            vertex.uv.x = around * std::max(std::round(girth), 1.f);
        // Only now may the position change, since the mappings above read it as it was before the
        // turn. The normal is divided by the squash, not multiplied, to stay at right angles to
        // the surface.
        vertex.position = turn * vertex.position * squash;
        vertex.normal = Normalised(turn * vertex.normal / squash);
        return vertex;
    });
}

void AddPrism(Geometry& geometry, const Solid& solid)
{
    std::vector<Vec2> outline = OutlineOf(solid);
    Vec2 middle;
    for (const Vec2& point : outline)
        middle += point / float(outline.size());
    // AddSweep needs the outside on the right of each edge, so an outline given clockwise is
    // reversed. Its first two corners, seen from the middle, decide which it is.
    if (Cross(Vec3(outline[0] - middle, 0), Vec3(outline[1] - middle, 0)).z < 0)
        std::ranges::reverse(outline);
    // The outline is closed only after the mean is taken, or its first corner would count twice.
    outline.push_back(outline.front());

    AddSweep(geometry, outline, 2, [&](Vertex vertex, int end) {
        vertex.uv.x = vertex.position.z = solid.size.z * (float(end) - 0.5f);
        return vertex;
    });
    for (const float side : {-1.f, 1.f}) {
        // Each cap is a fan, made as a grid whose first row repeats the middle. The triangles with
        // two corners there have no area, and AddTriangle drops them.
        AddGrid(geometry, int(outline.size()), 2, [&](int corner, int rim) {
            const Vec2 point = rim ? outline[corner] : middle;
            return Vertex{.position = Vec3(point, side * solid.size.z / 2), .normal = side * kForward, .uv = point};
        });
    }
}

Geometry GeometryOf(const Solid& solid)
{
    // These errors name no file; the cooker adds it when it catches them. All three sizes must be
    // above zero, even for a flat quad.
    if (std::min({solid.size.x, solid.size.y, solid.size.z}) <= 0 || solid.bevel < 0)
        throw ContentError("a solid needs a size above zero, and a bevel that is not negative");
    if (solid.sides < 3 || solid.sides > 256 || solid.count < 1 || solid.count > 1000)
        throw ContentError("a solid needs 3 to 256 sides and a count of 1 to 1000");
    if (solid.outline.size() < (solid.shape == Shape::Prism ? 3u : solid.shape == Shape::Lathe ? 2u : 0u))
        throw ContentError("an outline has too few points");

    Geometry geometry;
    if (solid.shape == Shape::Box) {
        for (const Vec3& facing :
             {Vec3(), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)})
            AddBoxFace(geometry, Euler(facing), solid.size, solid.bevel);
    } else if (solid.shape == Shape::Quad) {
        AddGrid(geometry, 2, 2, [&](int u, int v) {
            return Vertex{.position = Vec3(Vec2(u, v) - 0.5f, 0) * solid.size, .normal = -kForward, .uv = Vec2(u, v)};
        });
    } else if (solid.shape == Shape::Prism) {
        AddPrism(geometry, solid);
    } else {
        AddTurned(geometry, solid);
    }
    return geometry;
}

/// Gathers one glTF primitive, in glTF's own conventions: mirrored in x, anticlockwise, and with v from the top.
class Primitive {
public:
    void Add(const Geometry& geometry, const Pose& pose)
    {
        constexpr Vec3 kMirror(-1, 1, 1);
        // Mirroring turns each triangle inside out, and reading the indices backwards turns it
        // back. This has to come before the vertices are added, while the size of `_positions` is
        // still the offset of this copy.
        for (auto index = geometry.indices.rbegin(); index != geometry.indices.rend(); ++index)
            _indices.push_back(uint32_t(_positions.size()) + *index);
        for (const Vertex& vertex : geometry.vertices) {
            _positions.push_back(pose * vertex.position * kMirror);
            _normals.push_back(pose.rotation * vertex.normal * kMirror);
            _uvs.emplace_back(vertex.uv.x, 1 - vertex.uv.y);
            _bounds.Encapsulate(_positions.back());
        }
    }

    void WriteInto(tinygltf::Model& model) const
    {
        tinygltf::Primitive& primitive = model.meshes[0].primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = Store(model, _indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.attributes["TEXCOORD_0"] = Store(model, _uvs, TINYGLTF_TYPE_VEC2);
        primitive.attributes["NORMAL"] = Store(model, _normals, TINYGLTF_TYPE_VEC3);
        // Stored last, because the two lines below reach its accessor through back(). glTF
        // requires the bounds for positions.
        primitive.attributes["POSITION"] = Store(model, _positions, TINYGLTF_TYPE_VEC3);
        model.accessors.back().minValues = {_bounds.min.x, _bounds.min.y, _bounds.min.z};
        model.accessors.back().maxValues = {_bounds.max.x, _bounds.max.y, _bounds.max.z};
    }

private:
    template <class T>
    static int Store(tinygltf::Model& model, const std::vector<T>& values, int type,
                     int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT)
    {
        std::vector<unsigned char>& bytes = model.buffers[0].data;
        tinygltf::BufferView& view = model.bufferViews.emplace_back();
        view.buffer = 0;
        // The values consist of four-byte parts, so each view starts at a multiple of four, as
        // glTF asks.
        view.byteOffset = bytes.size();
        view.byteLength = values.size() * sizeof(T);
        std::copy_n(reinterpret_cast<const unsigned char*>(values.data()), view.byteLength, std::back_inserter(bytes));

        tinygltf::Accessor& accessor = model.accessors.emplace_back();
        accessor.bufferView = int(model.bufferViews.size()) - 1;
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        // Views and accessors are made only here and in pairs, so one index serves for both.
        return accessor.bufferView;
    }

    std::vector<uint32_t> _indices;
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    Bounds _bounds;
};

}

void ShapeRecipe::Solid::Describe(TypeBuilder<Solid>& type)
{
    type.Field("shape", &Solid::shape)
        .Field("size", &Solid::size)
        .Field("position", &Solid::position)
        .Field("rotation", &Solid::rotation)
        .Field("bevel", &Solid::bevel)
        .Field("sides", &Solid::sides)
        .Field("outline", &Solid::outline)
        .Field("material", &Solid::material)
        .Field("count", &Solid::count)
        .Field("step", &Solid::step)
        .Field("turn", &Solid::turn);
}

void ShapeRecipe::Describe(TypeBuilder<ShapeRecipe>& type)
{
    type.Field("solids", &ShapeRecipe::_solids);
}

void ShapeRecipe::Make(const std::filesystem::path& file) const
{
    std::map<int, Primitive> primitives;
    for (const Solid& solid : _solids) {
        const Geometry geometry = GeometryOf(solid);
        Pose pose{solid.position, solid.rotation};
        // The step is applied from the left, so it acts about the shape's origin and not the
        // solid's own middle. A solid at (1, 0, 0) with a turn of 90 degrees about y, no step and
        // a count of 4 makes a ring round the origin.
        for (int copy = 0; copy < solid.count; ++copy, pose = Pose{solid.step, solid.turn} * pose)
            primitives[solid.material].Add(geometry, pose);
    }
    // The keys are sorted and unique, so a first of 0 and a last of one less than their number
    // leave no gap. Materials 0 and 2 fail, as 2 is not 1.
    if (primitives.empty() || primitives.begin()->first != 0 ||
        primitives.rbegin()->first != std::ssize(primitives) - 1)
        throw ContentError("a shape needs solids, with materials numbered from 0 and none left out");

    tinygltf::Model model;
    model.asset.version = "2.0";
    model.buffers.resize(1);
    model.meshes.resize(1);
    model.nodes.emplace_back().mesh = 0;
    model.scenes.emplace_back().nodes = {0};
    // The map goes in order of material, so a primitive's place in the mesh is its material's
    // number.
    for (const auto& [material, primitive] : primitives)
        primitive.WriteInto(model);
    // The flags put the buffer inside the file and choose the binary form, so the mesh is a single
    // file.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, file, false, true, false, true))
        throw ContentError(file, "cannot be written");
}

}
