#pragma once

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"

namespace qel {

class Material;
class Mesh;
class PropertyBlock;
class Renderer;

/// What one camera has to draw.
class DrawList {
public:
    struct Item {
        std::shared_ptr<Mesh> mesh;
        size_t subMesh;
        size_t pieces = 1;  ///< Of the mesh, from `subMesh` on. A shadow draws the pieces that lie together as one.
        Mat4 matrix;
        const Material* material;
        const PropertyBlock* block;  ///< Null if it has no values.
        Bounds bounds;
        int layer;
        bool receivesShadows;

        int queue;
        int sortingOrder;
        float distance;
        size_t arrival;
        int group = 0;  ///< The same for items that differ only in where they are.
    };

    /// Where it is seen from: the head, for both eyes.
    const Pose& viewpoint() const { return _viewpoint; }

    /// All that is passed must stay as it is until the camera has been drawn. A null material is drawn as an error.
    /// A `block` takes the place of the renderer's own. A renderer's transparent pieces keep the order they came in.
    void Add(const std::shared_ptr<Mesh>& mesh, size_t subMesh, const Mat4& matrix, const Material* material,
             const PropertyBlock* block = nullptr);

    // For the engine

    /// Gathers what is in the frustum and not hidden from all the `eyes`, and whatever may cast a shadow into it.
    void Gather(const Pose& viewpoint, std::span<const Vec3> eyes, const Frustum& frustum, LayerMask layers,
                OpaqueSortMode sortMode);
    void Clear();

    /// In the order in which to draw them.
    std::span<const Item> seen() const { return _seen; }
    std::span<const Item> casters() const { return _casters; }

private:
    bool IsHidden(const Bounds& bounds, size_t eyeCount) const;
    void AddCaster(const Item& item);
    template <class Look>
    static void Group(std::vector<Item>& items, bool shareDistance, Look look);

    Pose _viewpoint;
    std::vector<Item> _seen;
    std::vector<Item> _casters;
    std::vector<std::array<Plane, 5>> _hiddenSpaces;  ///< Behind each closed portal, for each eye.

    /// The renderer that is being asked.
    const Renderer* _renderer = nullptr;
    const Renderer* _lastCaster = nullptr;  ///< Whose is the last of the casters.
    Bounds _bounds;
    bool _isSeen = false;
};

}
