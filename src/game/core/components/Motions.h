#pragma once

#include "engine/scene/Component.h"

// Components that move, turn or size what they are on.

namespace qel {

class Rectangle;

/// Keeps its object turned as its parent is.
class ClearRotation final : public Component {
public:
    void OnFrame() override;
};

/// Keeps its object turned as another is.
class MatchRotation final : public Component {
public:
    static void Describe(TypeBuilder<MatchRotation>& type);

    void OnFirstFrame() override { _offsetQuat = Euler(_offset); }
    void OnFrame() override;

private:
    Ref<Transform> _source;
    Vec3 _offset;  ///< Euler angles, about the source's axes.

    Quat _offsetQuat;
};

/// Rises and sinks with a rest at each end, and turns all the while.
class MoveBlock final : public Component {
public:
    static void Describe(TypeBuilder<MoveBlock>& type);

    float moveYAmount = 20;  ///< From where it was placed. If negative, it sinks first.
    float moveSpeed = 1;
    float waitTime = 5;
    float rotateSpeed = 10;  ///< Degrees per second.

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Travel();

    float startY = 0;  ///< The lower end.
    float moveUpAmount = 0;
    double stoppedUntilTime = 0;
    bool goingUp = true;
};

/// Whenever its children change, puts each at its own place, upright in the world and at its own scale.
class NormaliseChildMeshes final : public Component {
public:
    void OnChildrenChanged() override;
};

/// Keeps its rectangle as large as another, with a margin.
class RectTransformSizeTracker final : public Component {
public:
    static void Describe(TypeBuilder<RectTransformSizeTracker>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Rectangle> m_trackingTransform;
    float m_padding = 5;  ///< On each side.

    Ref<Rectangle> _rectangle;
};

}
