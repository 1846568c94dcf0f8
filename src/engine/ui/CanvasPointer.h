#pragma once

#include "engine/ui/Canvas.h"

namespace qel {

class ScrollView;
class Selectable;

/// A ray that works the canvases: it selects what it rests on, clicks, drags sliders and scrolls.
class CanvasPointer {
public:
    /// Call it in every frame. Gives what the ray meets within its reach.
    std::optional<CanvasHit> Update(const Ray& ray, float reach, bool pressed);

    /// Lets go of everything, without a click.
    void Cancel();

private:
    void Hover(Selectable* control);
    void Press(const CanvasHit& hit);
    void Drag(const Ray& ray);
    void LetGo();

    Ref<Selectable> _hovered;
    Ref<Selectable> _held;
    Ref<ScrollView> _view;  ///< The one that the press began in.
    Vec2 _lastPoint;        ///< In that view's space.
    bool _scrolling = false;
    bool _wasPressed = true;  ///< A press that began before the pointer was on does not count.
};

}
