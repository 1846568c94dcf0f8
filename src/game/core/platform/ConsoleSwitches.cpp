/*
 * The height fix compares its own local height with a limit in each frame and, once the limit is
 * passed, moves a second transform to cancel the excess. Below the limit it keeps recording the
 * height, which becomes the target of the next correction. The other components here only describe
 * their fields.
 */
#include "game/core/platform/ConsoleSwitches.h"

#include "game/effects/headset/RenderingAids.h"

#include "toolkit/rig/PlayerRig.h"

namespace qel {

void PSRVHeightFix::Describe(TypeBuilder<PSRVHeightFix>& type)
{
    using T = PSRVHeightFix;
    type.Field("_heightFix", &T::_heightFix)
        .Field("_height", &T::_height)
        .Field("_wasDisabled", &T::_wasDisabled)
        .Field("_startupComplete", &T::_startupComplete)
        .Field("_active", &T::_active);
}

void PSRVHeightFix::OnFrame()
{
    // Without a loaded set-up nothing draws to a headset.
    if (!PlayerRig::loaded()) {
        // Losing the set-up after start-up clears `_active`, so that a new correction can be
        // worked out once a set-up is loaded again.
        if (_startupComplete) {
            _wasDisabled = true;
            _active = false;
        }
        return;
    }

    const Vec3 own = transform().localPosition();
    if (own.y > kImplausible && !_active && _heightFix) {
        // The two heights then add up to `_height`: with 1.5 recorded and a reading of 101.5, the
        // offset is -100. `_active` keeps it from being worked out again in the next frame.
        const float fixed = _height - own.y;
        _heightFix->setLocalPosition({own.x, fixed, own.z});
        _wasDisabled = false;
        _active = true;
        Log::Info(*this, "Enabled height fix: {} (original height {})", fixed, _height);
    }

    if (!_startupComplete && Time::now() > kStartUpSeconds)
        _startupComplete = true;
    // Readings from the first three seconds are not recorded.
    if (_startupComplete && own.y < kImplausible)
        _height = own.y;
}

void PS4DynResControl::Describe(TypeBuilder<PS4DynResControl>& type)
{
    using T = PS4DynResControl;
    type.Field("_scale", &T::_scale)
        .Field("_previousScale", &T::_previousScale)
        .Field("_scaleOnPro", &T::_scaleOnPro)
        .Field("_dynamicResolutionSystem", &T::_dynamicResolutionSystem);
}

void PS4ObjectDisable::Describe(TypeBuilder<PS4ObjectDisable>& type)
{
    type.Field("_disableBase", &PS4ObjectDisable::_disableBase).Field("_disablePro", &PS4ObjectDisable::_disablePro);
}

void PS4TerrainControl::Describe(TypeBuilder<PS4TerrainControl>& type)
{
    using T = PS4TerrainControl;
    type.Field("_disableDetail", &T::_disableDetail)
        .Field("_disableDetailOnPro", &T::_disableDetailOnPro)
        .Field("_pixelErrorWhenDetailDisabled", &T::_pixelErrorWhenDetailDisabled)
        .Field("_terrainObject", &T::_terrainObject);
}

}
