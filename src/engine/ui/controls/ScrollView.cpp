/*
 * Scrolls by moving the content's offset. Every move goes through ScrollBy, which keeps the
 * content within its limits and reports real changes, so a call with no distance still pulls it
 * back after a change of size.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/Stack.h"

namespace qel {

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Field("content", &ScrollView::content);
}

Area ScrollView::AreaOf(const Rectangle& part) const
{
    Vec2 origin;
    // Sums the positions up to the view, without regard to rotation or scale in between.
    for (const Transform* link = &part.transform(); link && link != &transform(); link = link->parent())
        origin += Vec2(link->localPosition());
    return {origin + part.area().min, origin + part.area().max};
}

Vec2 ScrollView::overflow() const
{
    return glm::max(content->size() - rectangle().size(), 0.f);
}

Vec2 ScrollView::normalisedPosition() const
{
    if (!content)
        return {};
    const Vec2 hidden = rectangle().area().min - AreaOf(*content).min;
    return {InverseLerp(0, overflow().x, hidden.x), InverseLerp(0, overflow().y, hidden.y)};
}

void ScrollView::setNormalisedPosition(Vec2 position)
{
    if (content) {
        if (const auto* stack = content->GetComponent<Stack>())
            stack->Arrange();
        // The stack's height and the anchors must be up to date before the distance is measured
        // from them.
        content->FollowAnchors();
        ScrollBy(rectangle().area().min - position * overflow() - AreaOf(*content).min);
    }
}

void ScrollView::ScrollBy(Vec2 distance)
{
    if (!content)
        return;

    // How far the content's top left corner is from the view's.
    const Vec2 now = AreaOf(*content).PointAt({0, 1}) - rectangle().area().PointAt({0, 1});
    // Content 300 high in a view of 100 may have its top 0 to 200 above the view's. If it fits,
    // both limits are 0.
    const Vec2 next = glm::clamp(now + distance, {-overflow().x, 0}, Vec2(0, overflow().y));
    if (Length(next - now) > 1e-3f) {
        content->setOffset(content->offset() + next - now);
        valueChanged.Raise(normalisedPosition());
    }
}

void ScrollView::Reveal(const Rectangle& part)
{
    const Area view = rectangle().area();
    const Area wanted = AreaOf(part);
    // A part that ends 30 below the view moves the content up by 30.
    ScrollBy(glm::max(view.min - wanted.min, 0.f) + glm::min(view.max - wanted.max, 0.f));
}

}
