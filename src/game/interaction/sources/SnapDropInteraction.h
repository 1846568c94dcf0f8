#pragma once

#include "game/interaction/sources/SimpleInteraction.h"

namespace qel {

class DRELK_PolicyList;
class DRELK_SnapDropZone;
struct SnapDropEvent;

/// Completes when the right object snaps into a zone. A snap that nobody listens for does not count.
class SnapDropInteraction final : public SimpleInteraction {
public:
    static void Describe(TypeBuilder<SnapDropInteraction>& type);

    void OnCreate() override;

private:
    void Snapped(const SnapDropEvent& event);
    void Unsnapped(const SnapDropEvent& event);

    /// The snap drop zone to check. If not set, the one from the current object is used.
    Ref<DRELK_SnapDropZone> _snapDropZone;

    /// If set, only the object in this field causes the interaction to complete. If unset, any object completes the
    /// interaction.
    Ref<Transform> _correctObject;

    /// If set, an object must pass the policy list for the interaction to complete.
    Ref<DRELK_PolicyList> _correctPolicyList;

    bool _allowComplete = true;     ///< If set, the object can advance a timeline when interaction is completed.
    bool _allowUncomplete = false;  ///< If set, the object can advance a timeline when the interaction is undone.
};

}
