#pragma once

#include "engine/scene/Component.h"

// Components that show, hide or change their object by the headset set-up that is loaded.

namespace qel {

/// Shows or hides its object each time it is enabled, once a headset exists. A set-up that it does not know leaves
/// the object as it is.
class PlatformEnable final : public Component {
public:
    static void Describe(TypeBuilder<PlatformEnable>& type);

    void OnEnable() override { StartRoutine(Decide()); }

private:
    Routine Decide();

    bool _enablePS4 = true;  ///< The console's fields are not read here.
    bool _enableBaseModePS4 = true;
    bool _enableSteamVR = true;
    bool _enableOculus = true;
};

/// Switches off the shadows of the light beside it under the chosen set-ups.
class PlatformDisableShadow final : public Component {
public:
    static void Describe(TypeBuilder<PlatformDisableShadow>& type);

    void OnEnable() override { StartRoutine(Decide()); }

private:
    Routine Decide();

    bool _disablePS4 = true;  ///< Not read here.
    bool _disableSteamVR = true;
    bool _disableOculus = true;
};

/// For objects of a special edition, which never show.
class KorvelEditionOnly final : public Component {
public:
    void OnFirstFrame() override { object().SetActive(false); }
};

}
