#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qel {

class DRELK_BaseControllable;
class DRELK_InteractableObject;

/// Makes a drawer or a box carry whatever comes into its trigger, and hides that while it is closed.
class ContainerReparent final : public Component {
public:
    enum class Position { Min, Max };

    static void Describe(TypeBuilder<ContainerReparent>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& collider) override;
    void OnTriggerExit(Collider& collider) override;

private:
    /// What the collider is a part of, if that can be put in.
    DRELK_InteractableObject* ContentOf(const Collider& collider) const;
    void SetClosed(bool closed);

    /// A linked control which can disable/enable the contents of the container when it reaches one of its extents.
    Ref<DRELK_BaseControllable> _control;
    /// The extent of the control which is the closed position, which disables all objects inside the container.
    Position _closedControlPosition = Position::Min;

    /// Each thing inside, with the parent that it gets back.
    std::map<Ref<DRELK_InteractableObject>, Ref<Transform>> _savedRoot;
    bool _closed = false;
};

}
