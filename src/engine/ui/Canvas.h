#pragma once

#include "engine/math/Plane.h"
#include "engine/ui/Rectangle.h"

namespace qel {

class Graphic;

struct CanvasHit {
    Graphic* graphic;
    Vec3 point;
    float distance;
};

/// Where a ray crosses an object's x-y plane from the front, in the object's space.
struct Crossing {
    Vec2 point;
    float distance;
};
std::optional<Crossing> CrossingOf(const Ray& ray, const Transform& plane);

/// A sheet in the world that draws the graphics on and below its object, parents first and then children in order.
/// Scale its object to turn its units into metres. It is drawn on its object's layer.
class Canvas final : public Element {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// What the objects above a graphic make of it.
    struct Setting {
        float alpha = 1;
        bool blocksPointer = true;
        const Rectangle* window = nullptr;  ///< The nearest scroll view's.
    };

    /// In the order in which they are drawn.
    void ForEachGraphic(FunctionRef<void(Graphic&, const Setting&)> visit) const;

    /// The topmost graphic that stops a pointer.
    std::optional<CanvasHit> Raycast(const Ray& ray, float reach) const;

    void LayOut() const;

    int sortingOrder() const { return _sortingOrder; }
    bool isAlwaysOnTop() const { return _alwaysOnTop; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;      ///< A canvas with a higher one is drawn over this, wherever it is.
    bool _alwaysOnTop = false;  ///< Nothing in the world hides it.
};

}
