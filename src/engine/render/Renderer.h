#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace qel {

class DrawList;

/// Something that is drawn while it is enabled. A subclass that overrides a hook calls this class's too.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// In the world. An empty one is not drawn.
    virtual Bounds bounds() const = 0;

    /// Adds what it looks like from the list's viewpoint. This is called for each camera that may see it, and never in
    /// a frame that is not drawn: nothing but the picture may depend on it.
    virtual void Draw(DrawList& list) = 0;

    /// The materials as they are, which others may be using too. Null where there is none.
    std::span<const MaterialPtr> sharedMaterials() const { return _materials; }
    MaterialPtr sharedMaterial(size_t index = 0) const
    {
        return index < _materials.size() ? _materials[index] : nullptr;
    }
    void setSharedMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
    void setSharedMaterial(MaterialPtr material, size_t index = 0);

    /// Its own copies, which take the shared ones' places when they are first asked for.
    std::span<const MaterialPtr> materials();
    MaterialPtr material(size_t index = 0);

    void OnCreate() override { Drive(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { Drive(); }

    PropertyBlock properties;  ///< These hold over the values of all its materials.
    int sortingOrder = 0;      ///< Within a queue, a higher one is drawn later however far off it is.
    bool castsShadows = true;
    bool receivesShadows = true;
    bool allowsOcclusion = true;  ///< A closed occlusion portal may hide it.

private:
    /// One of its properties as a field, so that it can be animated: "drivenColour.value".
    template <class T>
    struct Driven {
        static void Describe(TypeBuilder<Driven>& type)
        {
            type.Field("name", &Driven::name).Field("value", &Driven::value);
        }

        std::string name;
        T value{};
    };

    void Drive();

    std::vector<MaterialPtr> _materials;
    Driven<float> _drivenFloat;
    Driven<Colour> _drivenColour;
};

}
