/*
 * Copies the pose of the head or a hand from the rig into the local pose of its own object.
 * Enabling puts the tracker on the rig's list, through which the rig calls Follow at every update.
 * The rig also holds one slot per device for the object that follows it.
 */
#include "engine/xr/PoseTracker.h"

#include "engine/xr/Rig.h"

namespace qel {

void PoseTracker::Describe(TypeBuilder<PoseTracker>& type)
{
    type.Field("device", &PoseTracker::_device);
}

const DeviceState& PoseTracker::state() const
{
    const Rig& rig = Rig::Get();
    return _device == Device::Head ? rig.head()
                                   : rig.controller(_device == Device::LeftHand ? Hand::Left : Hand::Right);
}

void PoseTracker::OnEnable()
{
    Rig::Get()._trackers.Add(*this);
    Follow();
}

void PoseTracker::OnDisable()
{
    Rig::Get()._trackers.Remove(*this);
    GiveUp();
}

void PoseTracker::OnFieldsChanged()
{
    GiveUp();
    Follow();
}

void PoseTracker::Follow()
{
    // With two trackers on one device, the first keeps the slot, though both are moved.
    if (Ref<Transform>& followed = Followed(); !followed)
        followed = transform();
    if (transform().localPose() != state().pose)
        transform().setLocalPose(state().pose);
}

void PoseTracker::GiveUp()
{
    // Another tracker's claim is left alone.
    if (Ref<Transform>& followed = Followed(); followed == &transform())
        followed = nullptr;
}

Ref<Transform>& PoseTracker::Followed() const
{
    Rig& rig = Rig::Get();
    return _device == Device::Head ? rig._headTransform
                                   : rig._handTransforms[_device == Device::LeftHand ? Hand::Left : Hand::Right];
}

}
