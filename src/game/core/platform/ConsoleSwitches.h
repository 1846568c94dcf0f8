#pragma once

// What the console headset needs.

#include "engine/scene/Component.h"
#include "engine/system/Ref.h"

namespace qel {

class DynamicResolution;

/// Corrects the console headset's height: while its own height is implausibly large, it puts `_heightFix` at the
/// last plausible height instead.
class PSRVHeightFix final : public Component {
public:
    static void Describe(TypeBuilder<PSRVHeightFix>& type);

    void OnFrame() override;

private:
    /// Heights above this are taken for a fault of the tracking.
    static constexpr float kImplausible = 50;
    static constexpr double kStartUpSeconds = 3;

    Ref<Transform> _heightFix;
    float _height = 0;
    bool _wasDisabled = false;
    bool _startupComplete = false;
    bool _active = false;
};

/// Console settings, which have no effect on this platform.
class PS4DynResControl final : public Component {
public:
    static void Describe(TypeBuilder<PS4DynResControl>& type);

private:
    float _scale = 0;
    float _previousScale = 0;
    bool _scaleOnPro = false;
    Ref<DynamicResolution> _dynamicResolutionSystem;
};

class PS4ObjectDisable final : public Component {
public:
    static void Describe(TypeBuilder<PS4ObjectDisable>& type);

private:
    bool _disableBase = false;
    bool _disablePro = false;
};

class PS4TerrainControl final : public Component {
public:
    static void Describe(TypeBuilder<PS4TerrainControl>& type);

private:
    bool _disableDetail = false;
    bool _disableDetailOnPro = false;
    float _pixelErrorWhenDetailDisabled = 100;
    Ref<Object> _terrainObject;  ///< The ground whose detail a console would thin out.
};

}
