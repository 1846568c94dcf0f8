#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace qel {

class StealthObject;

/// What a stealth agent can see: the stealth objects within its range and field of view that nothing hides, and the
/// one of them that it is most drawn to.
class StealthSense final : public Component {
public:
    static void Describe(TypeBuilder<StealthSense>& type);

    const std::vector<Ref<StealthObject>>& visibleObjectList() const { return _visibleObject; }

    bool IsObjectVisible(const StealthObject& so, bool ignorePovAngle, bool forceLineOfSight) const;
    void UpdateVisibleList();

    /// The most important visible object that attracts attention, the nearest among equals. It updates the list.
    StealthObject* GetObjectOfInterest();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    const Transform& eye() const { return _sensePosition ? *_sensePosition : transform(); }

    float _sightRange = 10;         ///< Metres: nothing farther away horizontally is seen.
    float _fovAngle = 60;           ///< Degrees: half the field of view.
    float _closeDetectRange = 1;    ///< Metres: anything nearer horizontally is always seen.
    bool _useLineOfSight = true;    ///< Whether it tests for obstruction those objects that require it.
    Ref<Transform> _agentRoot;      ///< The agent's own hierarchy, which never blocks the view.
    Ref<Transform> _sensePosition;  ///< The eye. Without one, this object.
    LayerMask _layerMask{0};        ///< What can block the view. Empty is everything.

    std::vector<Ref<StealthObject>> _visibleObject;
    mutable std::vector<RayHit> _hits;
};

}
