#pragma once

#include "engine/scene/Component.h"

namespace qel {

class VaskBodyPhysics;

class PositionAtHeadset final : public Component {
public:
    static void Describe(TypeBuilder<PositionAtHeadset>& type);

    /// After whatever moves the play area.
    static constexpr HookOrder kHookOrder = HookOrder::Late;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    bool _setOrientation = true;
    Vec3 _worldOffset;
    bool _ignoreLeanOffset = false;  ///< It keeps over the body's container, so that leaning does not move it.

    Ref<VaskBodyPhysics> _physics;
};

class PositionAtTrackedObject final : public Component {
public:
    enum class TrackedObject { Headset, LeftController, RightController };

    static void Describe(TypeBuilder<PositionAtTrackedObject>& type);

    void Init();

    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

private:
    TrackedObject _object = TrackedObject::Headset;
    Ref<Transform> _transform;
};

/// Carries the play area with its object, for rides and cut-scenes.
class CameraTrack final : public Component {
public:
    static void Describe(TypeBuilder<CameraTrack>& type);

    void OnLateFrame() override;

private:
    bool _offsetPlayerHeight = true;  ///< Its object is at the height of the head, and not of the floor.
    Vec3 _offset;
};

}
