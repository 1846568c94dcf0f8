#pragma once

#include "game/interaction/sources/SimpleInteraction.h"

namespace qel {

class DRELK_InteractableObject;

/// Completes when its item is put into the toolbelt, or else when it is taken out. The reverse uncompletes it.
class HolsterInteraction final : public SimpleInteraction {
public:
    enum class Mode { Holster, Unholster };

    static void Describe(TypeBuilder<HolsterInteraction>& type);

    void OnFirstFrame() override;

private:
    /// Records that state if the belt bears it out, once a snap has had time to finish.
    Routine Confirm(bool holstered);

    Mode _completeOn = Mode::Holster;
    Ref<DRELK_InteractableObject> _object;  ///< The one beside it, unless it is given another.

    bool _holstered = false;
};

}
