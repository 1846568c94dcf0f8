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
    GiveUpHead();
}

void PoseTracker::OnFieldsChanged()
{
    GiveUpHead();
    Follow();
}

void PoseTracker::Follow()
{
    if (_device == Device::Head && !Rig::Get()._headTransform)
        Rig::Get()._headTransform = transform();
    if (transform().localPose() != state().pose)
        transform().setLocalPose(state().pose);
}

void PoseTracker::GiveUpHead()
{
    if (Rig::Get()._headTransform == &transform())
        Rig::Get()._headTransform = nullptr;
}

}
