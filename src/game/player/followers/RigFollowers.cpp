/*
 * Ties objects to the player's rig, in both directions: two components copy the position of the
 * head or a controller to their own object, and the third moves the play area to its object. Each
 * looks for its part of the rig again if it is not there yet, and leaves everything in place until
 * then.
 */
#include "game/player/followers/RigFollowers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/player/VaskBodyPhysics.h"

namespace qel {

void PositionAtHeadset::Describe(TypeBuilder<PositionAtHeadset>& type)
{
    using T = PositionAtHeadset;
    type.Field("_setOrientation", &T::_setOrientation)
        .Field("_worldOffset", &T::_worldOffset)
        .Field("_ignoreLeanOffset", &T::_ignoreLeanOffset);
}

void PositionAtHeadset::OnFirstFrame()
{
    // Left empty otherwise, and that is how the late frame knows to follow the head itself.
    if (_ignoreLeanOffset)
        _physics = FindComponent<VaskBodyPhysics>();
}

void PositionAtHeadset::OnLateFrame()
{
    const Transform* head = PlayerRig::headset();
    if (!head)
        return;

    Vec3 position = head->position() + _worldOffset;
    // Only the height still comes from the head and the offset; the horizontal part of the offset
    // is dropped.
    if (_physics && _physics->bodyCollider())
        position = Horizontal(_physics->bodyCollider()->transform().position()) + kUp * position.y;
    transform().setPose({position, _setOrientation ? head->rotation() : transform().rotation()});
}

void PositionAtTrackedObject::Describe(TypeBuilder<PositionAtTrackedObject>& type)
{
    type.Field("_object", &PositionAtTrackedObject::_object);
}

void PositionAtTrackedObject::Init()
{
    _transform = _object == TrackedObject::Headset
                     ? PlayerRig::headset()
                     : PlayerRig::controller(_object == TrackedObject::LeftController ? Hand::Left : Hand::Right);
}

void PositionAtTrackedObject::OnFrame()
{
    // The rig may not have been ready in the first frame, so the search is repeated while the
    // reference is empty.
    if (!_transform)
        Init();
    if (_transform)
        transform().setPosition(_transform->position());
}

void CameraTrack::Describe(TypeBuilder<CameraTrack>& type)
{
    type.Field("_offsetPlayerHeight", &CameraTrack::_offsetPlayerHeight).Field("_offset", &CameraTrack::_offset);
}

void CameraTrack::OnLateFrame()
{
    Transform* _playArea = PlayerRig::playArea();
    if (!_playArea)
        return;

    _playArea->setPose({transform().position() + _offset, transform().rotation()});
    // Measured after the new pose is set. A head 1.7 m above the play area's origin lowers the
    // area by 1.7 m, which brings the eyes to the object's height.
    if (_offsetPlayerHeight)
        _playArea->Translate(-kUp * (PlayerRig::headset()->position().y - _playArea->position().y));
}

}
