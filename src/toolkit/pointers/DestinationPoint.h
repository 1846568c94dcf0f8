#pragma once

#include "toolkit/pointers/DestinationMarker.h"

namespace qel {

class DRELK_BasicTeleport;

/// A fixed place to teleport to. A pointer that hits a collider on or below its object proposes this place instead.
class DestinationPoint : public DestinationMarker {
public:
    static void Describe(TypeBuilder<DestinationPoint>& type);

    /// What a pointer's proposal becomes here.
    DestinationEvent Redirect(DestinationEvent proposal);

    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Which teleporter it takes, at the end of its first frame, if it was not given one.
    virtual bool Accepts(const DRELK_BasicTeleport&) const { return true; }

    Ref<DRELK_BasicTeleport> teleporter;

private:
    Routine FindTeleporter();
    void ShowHover(bool hovered) const;

    Ref<Transform> _destination;  ///< Its own transform unless it is given another.
    bool _turnsPlayer = false;
    Ref<Object> _idleCursor;
    Ref<Object> _hoverCursor;
};

}
