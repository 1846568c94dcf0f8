#pragma once

#include "engine/scene/Component.h"

namespace qel {

class DRELK_ArtificialRotator;
class PortalSwitcher;

/// Runs the two doors of the doorway. The interior shows while one is open or the player is inside, and both close
/// behind whatever leaves its trigger while the player is outside.
class KorvelDoorCloser final : public Component {
public:
    static void Describe(TypeBuilder<KorvelDoorCloser>& type);

    void UpdateInteriorState();

    void Check() const override;
    void OnFirstFrame() override;
    void OnTriggerExit(Collider&) override;

private:
    static constexpr const char* untaggedTag = "Untagged";
    static constexpr const char* ignoreHeadsetFadeTag = "IgnoreHeadsetFade";

    void SetOpen(const DRELK_ArtificialRotator& door, bool& flag, bool open);

    Ref<DRELK_ArtificialRotator> _leftDoor;   ///< Shut at its maximum.
    Ref<DRELK_ArtificialRotator> _rightDoor;  ///< Shut at its minimum.
    Ref<Transform> _interiorRoot;
    Ref<PortalSwitcher> _portalSwitcher;

    bool _leftDoorOpen = false;
    bool _rightDoorOpen = false;
};

}
