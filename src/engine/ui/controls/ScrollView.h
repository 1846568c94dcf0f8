#pragma once

#include "engine/system/Event.h"
#include "engine/ui/Rectangle.h"

namespace qel {

/// A window on a child that is larger than it. Nothing below it shows, or can be pointed at, outside its rectangle.
class ScrollView final : public Element {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<Rectangle> content;

    Event<> dragBegan;
    Event<> dragEnded;
    Event<Vec2> valueChanged;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. Content that fits lies at the top left.
    Vec2 normalisedPosition() const;
    void setNormalisedPosition(Vec2 position);

    /// Moves the content, as far as it goes.
    void ScrollBy(Vec2 distance);

    /// Scrolls just far enough to show something within the content.
    void Reveal(const Rectangle& part);

    void OnLateFrame() override { ScrollBy({}); }

private:
    /// In the view's own space.
    Area AreaOf(const Rectangle& part) const;
    Vec2 overflow() const;
};

}
