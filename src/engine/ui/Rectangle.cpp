/*
 * Places an object by its anchors. The part of the local position that the anchors account for is
 * remembered, so that the rest, the offset, survives when the parent changes.
 */
#include "engine/ui/Rectangle.h"

namespace qel {

void Rectangle::Describe(TypeBuilder<Rectangle>& type)
{
    type.Field("anchorMin", &Rectangle::anchorMin)
        .Field("anchorMax", &Rectangle::anchorMax)
        .Field("pivot", &Rectangle::pivot)
        .Field("size", &Rectangle::extraSize);

    // Not for content: a copy takes it along with the position that it is a part of.
    type.Field("_anchoredAt", &Rectangle::_anchoredAt);
}

Area Rectangle::parentArea() const
{
    const Rectangle* parent = object().parent() ? object().parent()->GetComponent<Rectangle>() : nullptr;
    return parent ? parent->area() : Area();
}

void Rectangle::setOffset(Vec2 offset)
{
    transform().setLocalPosition(Vec3(_anchoredAt + offset, transform().localPosition().z));
}

void Rectangle::FollowAnchors()
{
    const Vec2 anchoredAt = parentArea().PointAt(anchorMin + (anchorMax - anchorMin) * pivot);
    // Adds just the change in the anchored point. If that goes from 50 to 80, an object at 60
    // moves to 90 and keeps its offset of 10.
    transform().setLocalPosition(transform().localPosition() +
                                 Vec3(anchoredAt - std::exchange(_anchoredAt, anchoredAt), 0));
}

Rectangle& Element::rectangle() const
{
    if (!_rectangle)
        _rectangle = GetComponent<Rectangle>();
    // The anchors go to the parent's opposite corners, so with no extra size the new rectangle
    // fills it.
    if (!_rectangle) {
        _rectangle = object().AddComponent<Rectangle>();
        _rectangle->anchorMin = Vec2(0);
        _rectangle->anchorMax = Vec2(1);
    }
    return *_rectangle;
}

}
