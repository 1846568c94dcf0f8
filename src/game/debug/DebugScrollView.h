#pragma once

#include "engine/scene/Component.h"

namespace qel {

class ScrollView;

/// Tells a drag of the list from a click on one of its rows.
class DebugScrollView final : public Component {
public:
    static void Describe(TypeBuilder<DebugScrollView>& type);

    bool isDragging() const { return _draggingOn; }

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void BeginDrag();
    void EndDrag() { _dragging = _draggingOn = false; }
    void Scrolled(Vec2 position);

    Ref<ScrollView> _scrollRect;
    float _minDistance = 50;  ///< In the content's units.

    bool _dragging = false;
    bool _draggingOn = false;
    Vec2 _startValue;
};

}
