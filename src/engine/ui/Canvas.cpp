/*
 * Walks the objects of a canvas, parents before children, to visit its graphics, to find what a
 * ray meets and to lay it out. Fading, pointer blocking and the scroll window gather on the way
 * down, and a walk does not enter inactive children or nested canvases. Enabling a canvas also
 * lists it with the Interface and turns on its renderer, and disabling it undoes both.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Stack.h"
#include "engine/ui/controls/ScrollView.h"

namespace qel {
namespace {

/// A canvas within another looks after its own objects.
bool BelongsToParent(const Object& child)
{
    return child.isActiveSelf() && !child.GetComponent<Canvas>();
}

template <class T>
T* Running(const Object& object)
{
    T* component = object.GetComponent<T>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

// The setting is passed by value, so what a group or view changes reaches its descendants but not
// its siblings. Groups multiply: 0.5 within 0.5 leaves 0.25.
void Walk(const Object& object, Canvas::Setting setting, FunctionRef<void(Graphic&, const Canvas::Setting&)> visit)
{
    if (const auto* group = Running<CanvasGroup>(object)) {
        setting.alpha *= Clamp01(group->alpha);
        setting.blocksPointer &= group->blocksPointer;
    }
    // This hides the whole branch from pointers as well, since Raycast uses the same walk.
    if (setting.alpha == 0)
        return;

    for (Component& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(&component); graphic && graphic->isActiveAndEnabled())
            visit(*graphic, setting);
    // Set after the object's own graphics are visited, so that the window clips only what is below
    // the view. A nested view replaces the outer window.
    if (const auto* view = Running<ScrollView>(object))
        setting.window = &view->rectangle();
    for (const Object& child : object.children())
        if (BelongsToParent(child))
            Walk(child, setting, visit);
}

void Arrange(const Object& object)
{
    if (const auto* stack = Running<Stack>(object))
        stack->Arrange();
    if (auto* rectangle = object.GetComponent<Rectangle>())
        rectangle->FollowAnchors();
    for (const Object& child : object.children())
        if (BelongsToParent(child))
            Arrange(child);
}

std::optional<float> DistanceTo(const Rectangle& rectangle, const Ray& ray)
{
    const std::optional<Crossing> crossing = CrossingOf(ray, rectangle.transform());
    return crossing && rectangle.area().Contains(crossing->point) ? std::optional(crossing->distance) : std::nullopt;
}

}

std::optional<Crossing> CrossingOf(const Ray& ray, const Transform& plane)
{
    const std::optional<float> distance = Plane::Through(plane.position(), plane.forward()).Raycast(ray);
    // The ray must travel along the plane's forward, so a canvas cannot be worked from behind.
    if (!distance || Dot(ray.direction, plane.forward()) <= 0)
        return std::nullopt;
    return Crossing{Vec2(plane.InverseTransformPoint(ray.PointAt(*distance))), *distance};
}

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field("sortingOrder", &Canvas::_sortingOrder).Field("alwaysOnTop", &Canvas::_alwaysOnTop);
}

void Canvas::ForEachGraphic(FunctionRef<void(Graphic&, const Setting&)> visit) const
{
    Walk(object(), {}, visit);
}

std::optional<CanvasHit> Canvas::Raycast(const Ray& ray, float reach) const
{
    std::optional<CanvasHit> topmost;
    ForEachGraphic([&](Graphic& graphic, const Setting& setting) {
        const auto distance =
            graphic.blocksPointer && setting.blocksPointer ? DistanceTo(graphic.rectangle(), ray) : std::nullopt;
        // Later graphics are drawn over earlier ones, so the last hit wins whatever its distance.
        // One that is scrolled out of its window there must not be hit.
        if (distance && *distance <= reach && (!setting.window || DistanceTo(*setting.window, ray)))
            topmost = {&graphic, ray.PointAt(*distance), *distance};
    });
    return topmost;
}

void Canvas::LayOut() const
{
    Arrange(object());
}

void Canvas::OnEnable()
{
    Interface::Get().canvases.Add(*this);
    object().GetOrAddComponent<CanvasRenderer>().setEnabled(true);
}

void Canvas::OnDisable()
{
    Interface::Get().canvases.Remove(*this);
    if (auto* renderer = GetComponent<CanvasRenderer>())
        renderer->setEnabled(false);
}

}
