/*
 * Each component here starts a routine that waits for a headset and then compares the name of the
 * loaded set-up with the two it knows. The decision is made once per routine, so a set-up that
 * changes later has no effect until the component is enabled again.
 */
#include "game/core/platform/PlatformSwitches.h"

#include "engine/render/lighting/Light.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
void PlatformEnable::Describe(TypeBuilder<PlatformEnable>& type)
{
    using T = PlatformEnable;
    type.Field("_enablePS4", &T::_enablePS4)
        .Field("_enableBaseModePS4", &T::_enableBaseModePS4)
        .Field("_enableSteamVR", &T::_enableSteamVR)
        .Field("_enableOculus", &T::_enableOculus);
}

Routine PlatformEnable::Decide()
{
    while (!PlayerRig::headset())
        co_await NextFrame();
    const std::string_view setUp = PlayerRig::setupName();
    if (setUp == kPcSetUp)
        object().SetActive(_enableSteamVR);
    else if (setUp == kStandaloneSetUp)
        object().SetActive(_enableOculus);
}

void PlatformDisableShadow::Describe(TypeBuilder<PlatformDisableShadow>& type)
{
    using T = PlatformDisableShadow;
    type.Field("_disablePS4", &T::_disablePS4)
        .Field("_disableSteamVR", &T::_disableSteamVR)
        .Field("_disableOculus", &T::_disableOculus);
}

Routine PlatformDisableShadow::Decide()
{
    while (!PlayerRig::headset())
        co_await NextFrame();
    const std::string_view setUp = PlayerRig::setupName();
    Light* light = GetComponent<Light>();
    // A match only switches shadows off. Nothing here switches them on again, so disabling this
    // component does not bring them back.
    if (light && ((setUp == kPcSetUp && _disableSteamVR) || (setUp == kStandaloneSetUp && _disableOculus)))
        light->castsShadows = false;
}

}
