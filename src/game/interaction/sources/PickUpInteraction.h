/*
 * Declares an interaction that completes on a grab and, as _uncompleteOnDrop starts false, stays
 * complete after a release unless its data says otherwise.
 */
#pragma once

#include "game/interaction/sources/SimpleInteraction.h"

namespace qel {

class DRELK_InteractableObject;
struct InteractableEvent;

/// Completes each time that its object is grabbed.
class PickUpInteraction final : public SimpleInteraction {
public:
    static void Describe(TypeBuilder<PickUpInteraction>& type);

    void OnCreate() override;

private:
    void Ungrabbed(const InteractableEvent& event);

    bool _uncompleteOnDrop = false;

    Ref<DRELK_InteractableObject> _object;
};

}
