/*
 * Poses objects and sizes a rectangle, mostly by writing the wanted state again each frame, so
 * that outside changes are undone or followed. MoveBlock is the one with a state of its own: it
 * alternates between travel and rest, and keeps its direction and the time when the rest ends.
 */
#include "game/core/components/Motions.h"

#include "engine/ui/Rectangle.h"
#include "game/core/components/Beside.h"

namespace qel {
namespace {

/// In degrees: far less than can be seen, and far more than the rounding of a pose that the physics has put back
/// through a turned parent. Writing that rounding away each frame would keep a body from ever falling asleep.
constexpr float kSquareEnough = 0.01f;

}

void ClearRotation::OnFrame()
{
    if (Angle(transform().localRotation(), Quat()) > kSquareEnough)
        transform().setLocalRotation(Quat());
}

void MatchRotation::Describe(TypeBuilder<MatchRotation>& type)
{
    type.Field("_source", &MatchRotation::_source).Field("_offset", &MatchRotation::_offset);
}

void MatchRotation::OnFrame()
{
    // The offset stands on the right so that it turns about the source's axes; the other way round
    // it would turn about the world's.
    if (_source)
        transform().setRotation(_source->rotation() * _offsetQuat);
}

void MoveBlock::Describe(TypeBuilder<MoveBlock>& type)
{
    type.Field("moveYAmount", &MoveBlock::moveYAmount)
        .Field("moveSpeed", &MoveBlock::moveSpeed)
        .Field("waitTime", &MoveBlock::waitTime)
        .Field("rotateSpeed", &MoveBlock::rotateSpeed);
}

void MoveBlock::OnFirstFrame()
{
    // Placed at y = 5 with an amount of -20, it gets startY = -15 and a range of 20, and sinks
    // first. With +20 it gets startY = 5 and rises to 25.
    startY = transform().position().y + std::min(moveYAmount, 0.f);
    moveUpAmount = std::abs(moveYAmount);
    goingUp = moveYAmount >= 0;
    stoppedUntilTime = Time::now() + waitTime;
}

void MoveBlock::OnFrame()
{
    if (Time::now() > stoppedUntilTime)
        Travel();
    // Outside the test, so the turning goes on during a rest.
    transform().Rotate(AngleAxis(rotateSpeed * Time::delta(), kUp));
}

void MoveBlock::Travel()
{
    const float height = transform().position().y;
    // The end is noticed only once it has been reached or passed, so the block can overshoot by up
    // to one frame's travel. The limits are fixed heights, so this does not build up over the
    // trips.
    if (goingUp ? height < startY + moveUpAmount : height > startY) {
        transform().Translate((goingUp ? kUp : -kUp) * moveSpeed * Time::delta());
    } else {
        goingUp = !goingUp;
        stoppedUntilTime = Time::now() + waitTime;
    }
}

void NormaliseChildMeshes::OnChildrenChanged()
{
    for (Object& child : object().children()) {
        child.transform().setLocalPosition(Vec3());
        child.transform().setRotation(Quat());
        child.transform().setLocalScale(Vec3(1));
    }
}

void RectTransformSizeTracker::Describe(TypeBuilder<RectTransformSizeTracker>& type)
{
    type.Field("m_trackingTransform", &RectTransformSizeTracker::m_trackingTransform)
        .Field("m_padding", &RectTransformSizeTracker::m_padding);
}

void RectTransformSizeTracker::OnFirstFrame()
{
    _rectangle = Beside<Rectangle>(*this);
}

void RectTransformSizeTracker::OnFrame()
{
    // The margin counts twice, once for each side: 100 by 40 with a padding of 5 becomes 110 by
    // 50.
    if (_rectangle && m_trackingTransform)
        _rectangle->setSize(m_trackingTransform->size() + 2 * m_padding);
}

}
