#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Ref.h"

namespace qel {

struct DeviceState;

/// Gives its object the pose of the head or a hand as its local pose, before anything else runs in a frame.
class PoseTracker : public Component {
public:
    enum class Device { Head, LeftHand, RightHand };

    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<PoseTracker>& type);

    Device device() const { return _device; }

    const DeviceState& state() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    friend class Rig;

    void Follow();
    void GiveUp();

    /// The rig's own note of which object follows this device.
    Ref<Transform>& Followed() const;

    Device _device = Device::Head;
};

}
