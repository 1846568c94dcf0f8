#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// An area along the axes, with y up.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }

    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + size() * fraction; }
    Vec2 FractionAt(Vec2 point) const { return (point - min) / glm::max(size(), 1e-6f); }
};

/// The area of an object on a canvas. It lies in the object's x and y, and is read from the -z side.
///
/// Its anchors are two corners within its parent's rectangle. Its size is added to the span between them, and its
/// object's authored position is counted from them, so it moves and stretches when its parent does.
class Rectangle final : public Component {
public:
    static void Describe(TypeBuilder<Rectangle>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};  ///< Where in it the object's origin is.
    Vec2 extraSize;    ///< "size" in content.

    /// Both leave the anchors as they are.
    Vec2 size() const { return anchorSpan() + extraSize; }
    void setSize(Vec2 size) { extraSize = size - anchorSpan(); }

    /// In the object's own space.
    Area area() const { return {-pivot * size(), (1.f - pivot) * size()}; }

    /// From its anchors to its pivot.
    Vec2 offset() const { return Vec2(transform().localPosition()) - _anchoredAt; }
    void setOffset(Vec2 offset);

    /// Moves the object with its anchors. Its canvas does so in every frame.
    void FollowAnchors();

    void OnCreate() override { FollowAnchors(); }

private:
    Area parentArea() const;
    Vec2 anchorSpan() const { return anchorMin == anchorMax ? Vec2() : parentArea().size() * (anchorMax - anchorMin); }

    Vec2 _anchoredAt;  ///< How much of the object's local position is owed to the anchors.
};

/// A component that needs a Rectangle beside it.
class Element : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    /// One that content did not give fills its parent.
    Rectangle& rectangle() const;

private:
    mutable Ref<Rectangle> _rectangle;
};

}
