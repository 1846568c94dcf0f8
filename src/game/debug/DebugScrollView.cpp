/*
 * Tells whether a press on the list has moved it far enough to count as a drag, which the rows ask
 * before they take a click. BeginDrag notes the scroll position, Scrolled measures from it, and
 * the end of the drag clears both flags.
 */
#include "game/debug/DebugScrollView.h"

#include "engine/ui/controls/ScrollView.h"

namespace qel {

void DebugScrollView::Describe(TypeBuilder<DebugScrollView>& type)
{
    type.Field("_scrollRect", &DebugScrollView::_scrollRect).Field("_minDistance", &DebugScrollView::_minDistance);
}

void DebugScrollView::OnEnable()
{
    _scrollRect->setNormalisedPosition({0, 0});
}

void DebugScrollView::OnFirstFrame()
{
    _scrollRect->dragBegan.Add(this, &DebugScrollView::BeginDrag);
    _scrollRect->dragEnded.Add(this, &DebugScrollView::EndDrag);
    _scrollRect->valueChanged.Add(this, &DebugScrollView::Scrolled);
}

void DebugScrollView::BeginDrag()
{
    _dragging = true;
    _draggingOn = false;
    _startValue = _scrollRect->normalisedPosition();
}

void DebugScrollView::Scrolled(Vec2 position)
{
    // Only during a drag: the stick scrolls the list too, and would otherwise lock its rows until the next one.
    const float height = _scrollRect->content->size().y;
    // The difference in normalised position times the content's height gives a distance in content
    // units. With a height of 1000 and a minimum of 50, a move from 0.50 to 0.56 is 60 and counts,
    // while one to 0.54 is 40 and does not. Once set, the flag holds even if the list is dragged
    // back.
    if (_dragging && height > _scrollRect->rectangle().size().y &&
        std::abs((_startValue.y - position.y) * height) > _minDistance)
        _draggingOn = true;
}

}
