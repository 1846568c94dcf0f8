#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// What the two reticles share: they lag behind the head, and find the depth of what is looked at.
class Reticle : public Component {
public:
    static void Describe(TypeBuilder<Reticle>& type);

    /// After whatever moves the play area.
    static constexpr HookOrder kHookOrder = HookOrder::Late;

protected:
    Reticle() = default;

    /// Turns the reticle after the head, and gives its depth. None without a headset and a main camera.
    std::optional<float> Aim();

    float _crosshairSize = 0.01f;
    bool _useRaycastScan = true;

private:
    float _distance = 7;  ///< Where it sits when the scan hits nothing.
    float _minDisplayDistance = 0.6f;
    float _maxScanDistance = 10;
    float _rotateLag = 2;
    bool _lagEnable = true;
    bool _useScanMask = false;
    LayerMask _scanMask;

    Quat _prevRotation;
};

/// Sits at that depth, and always looks the same size.
class Crosshair final : public Reticle {
public:
    void OnLateFrame() override;
};

/// Sits at the head, and eases its visible part to that depth.
class SmoothedCrosshair final : public Reticle {
public:
    static void Describe(TypeBuilder<SmoothedCrosshair>& type);

    void OnLateFrame() override;

private:
    Ref<Transform> _uiRoot;
    float m_smoothing = 10;
};

}
