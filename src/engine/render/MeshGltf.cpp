/*
 * Decodes glTF bytes into one mesh. Parse hands the bytes to tinygltf, Decode walks the scene's
 * nodes and joins each node's transform to its parent's, and AddPrimitive appends each triangle
 * primitive to a single geometry as a sub-mesh. ReadAccessor checks offsets and sizes before it
 * reads. A failed check throws ContentError, so no half-built mesh comes back.
 */
#include "engine/data/ContentError.h"
#include "engine/math/Rotation.h"
#include "engine/render/Mesh.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace qel {
namespace {

constexpr size_t kMostVertices = 4'000'000;

void Require(bool holds, const char* problem)
{
    if (!holds)
        throw ContentError(problem);
}

template <class T>
const T& At(const std::vector<T>& list, int index)
{
    Require(index >= 0 && size_t(index) < list.size(), "the model refers to a piece that it does not have");
    return list[index];
}

template <class T>
double Load(const unsigned char* bytes, bool normalised)
{
    T value;
    // The bytes need not be aligned for T, so they are copied rather than read through a cast
    // pointer.
    std::memcpy(&value, bytes, sizeof value);
    // A normalised byte of 255 gives 1 and one of 51 gives 0.2. Floats are not scaled.
    return normalised && std::is_integral_v<T> ? double(value) / std::numeric_limits<T>::max() : double(value);
}

/// Each element of an accessor. The axes that it lacks are 1.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& model, int index)
{
    const tinygltf::Accessor& accessor = At(model.accessors, index);
    const tinygltf::BufferView& view = At(model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = At(model.buffers, view.buffer).data;
    const int axes = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    Require(axes >= 1 && axes <= 4 && size > 0 && stride > 0 && !accessor.sparse.isSparse,
            "the model has data of a kind that is not read");
    // The count is known to be above zero before one is taken from it, and each offset is held to
    // the buffer's size before they are added. The last element needs only its own bytes, not a
    // whole stride: three elements of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44. The limit
    // is three times the vertices because indices are read here too.
    Require(accessor.count > 0 && accessor.count <= 3 * kMostVertices && view.byteOffset <= bytes.size() &&
                accessor.byteOffset <= bytes.size() &&
                view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + size_t(axes * size) <=
                    bytes.size(),
            "the model's data is cut short");

    // The ones matter: a position gets the w that a translation needs, and a colour of three parts
    // is opaque.
    std::vector<Vec4> elements(accessor.count, Vec4(1));
    for (size_t i = 0; i < elements.size(); ++i) {
        for (int axis = 0; axis < axes; ++axis) {
            const unsigned char* at = &bytes[view.byteOffset + accessor.byteOffset + i * stride + size_t(axis * size)];
            const double value = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? Load<float>(at, false)
                                 : size == 1 ? Load<uint8_t>(at, accessor.normalized)
                                 : size == 2 ? Load<uint16_t>(at, accessor.normalized)
                                             : Load<uint32_t>(at, accessor.normalized);
            Require(std::isfinite(value), "the model holds a number that is not finite");
            elements[i][axis] = float(value);
        }
    }
    return elements;
}

void AddPrimitive(Geometry& whole, const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                  const Mat4& place)
{
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
            "the model is not made of triangles");

    Geometry piece;
    const auto read = [&](const char* name, auto store) {
        const auto attribute = primitive.attributes.find(name);
        if (attribute == primitive.attributes.end())
            return false;
        const std::vector<Vec4> values = ReadAccessor(model, attribute->second);
        // The first attribute read sets the number of vertices, and the rest must match it.
        Require(piece.vertices.empty() || piece.vertices.size() == values.size(),
                "the model's attributes differ in length");
        piece.vertices.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            store(piece.vertices[i], values[i]);
        return true;
    };
    // Normals need the inverse transpose to stay square to a surface that is scaled unevenly.
    // Doubling x turns the normal (1, 1, 0) towards (0.5, 1, 0).
    const Mat3 placeNormal = glm::transpose(glm::inverse(Mat3(place)));
    read("POSITION", [&](Vertex& vertex, Vec4 value) { vertex.position = Vec3(place * value); });
    // glTF counts v from the top and Vertex from the bottom, so 0.25 becomes 0.75.
    read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
    read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.colour = value; });
    const bool hasNormals =
        read("NORMAL", [&](Vertex& vertex, Vec4 value) { vertex.normal = Normalised(placeNormal * Vec3(value)); });
    Require(whole.vertices.size() + piece.vertices.size() <= kMostVertices, "the model is too large");

    if (primitive.indices < 0) {
        piece.indices.resize(piece.vertices.size());
        std::iota(piece.indices.begin(), piece.indices.end(), 0);
    } else {
        for (const Vec4& index : ReadAccessor(model, primitive.indices)) {
            // The index came through a float, which is exact up to 16,777,216 and so for every
            // vertex number that can pass here.
            Require(index.x >= 0 && index.x < float(piece.vertices.size()),
                    "the model refers to a vertex that it does not have");
            piece.indices.push_back(uint32_t(index.x));
        }
    }
    Require(piece.indices.size() % 3 == 0, "the model has an unfinished triangle");
    // A mirrored transform turns the triangles inside out, so two corners change places. That has
    // to come before ComputeNormals, which takes the outside from the order of the corners.
    for (size_t i = 0; i < piece.indices.size() && glm::determinant(place) < 0; i += 3)
        std::swap(piece.indices[i + 1], piece.indices[i + 2]);

    if (!hasNormals)
        piece.ComputeNormals();
    piece.ComputeTangents();

    // The counts are taken before anything is appended. With 100 vertices there already, index 2
    // of the piece becomes 102.
    whole.subMeshes.push_back({uint32_t(whole.indices.size()), uint32_t(piece.indices.size())});
    for (const uint32_t index : piece.indices)
        whole.indices.push_back(uint32_t(whole.vertices.size()) + index);
    whole.vertices.insert(whole.vertices.end(), piece.vertices.begin(), piece.vertices.end());
}

Mat4 LocalMatrix(const tinygltf::Node& node)
{
    Mat4 matrix;
    // Both sides go column by column: number 13 lands in column 3, row 1, which moves along y.
    for (int i = 0; i < 16 && node.matrix.size() == 16; ++i)
        matrix[i / 4][i % 4] = float(node.matrix[i]);

    const auto vector = [](const std::vector<double>& v, Vec3 fallback) {
        return v.size() == 3 ? Vec3(v[0], v[1], v[2]) : fallback;
    };
    const std::vector<double>& q = node.rotation;
    // glTF writes x, y, z, w, while the constructor takes w first.
    const Quat rotation = q.size() == 4 ? Quat(float(q[3]), float(q[0]), float(q[1]), float(q[2])) : Quat();
    return matrix * ComposeMatrix(vector(node.translation, {}), rotation, vector(node.scale, Vec3(1)));
}

tinygltf::Model Parse(const std::string& bytes, bool binary)
{
    // A model is one file: it gets no others, and its pictures are not ours to use.
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({});
    loader.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!(binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, data, bytes.size())
                 : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(), bytes.size(), "")))
        throw ContentError("this is not a glTF model: " + error.substr(0, error.find('\n')));
    return model;
}

}

std::shared_ptr<Asset> Mesh::Decode(std::string bytes, std::string_view extension)
{
    const tinygltf::Model model = Parse(bytes, extension == ".glb");

    // glTF is right-handed with z forward, so it is mirrored in x.
    std::vector<std::pair<int, Mat4>> nodes;
    for (const int root : At(model.scenes, std::max(model.defaultScene, 0)).nodes)
        nodes.emplace_back(root, ComposeMatrix({}, {}, {-1, 1, 1}));

    Geometry geometry;
    // The list grows as it is walked, so it is gone through by index, and parents come before
    // their children.
    for (size_t i = 0; i < nodes.size(); ++i) {
        // In a tree each node is listed once at most. More entries than nodes mean a loop or a
        // shared child, and without this check a loop would never end.
        Require(nodes.size() <= model.nodes.size(), "the model's nodes are not a tree");
        const tinygltf::Node& node = At(model.nodes, nodes[i].first);
        const Mat4 place = nodes[i].second * LocalMatrix(node);
        for (const int child : node.children)
            nodes.emplace_back(child, place);
        if (node.mesh >= 0)
            for (const tinygltf::Primitive& primitive : At(model.meshes, node.mesh).primitives)
                AddPrimitive(geometry, model, primitive, place);
    }
    Require(!geometry.indices.empty(), "the model has no triangles");
    return std::make_shared<Mesh>(std::move(geometry));
}

}
