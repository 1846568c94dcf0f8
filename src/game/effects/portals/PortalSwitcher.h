#pragma once

#include "engine/scene/Component.h"

namespace qel {

class KorvelDoorCloser;
class StencilBufferInitialise;
class VaskBodyPhysics;

/// The doorway into an interior larger than the shell outside it. Both share one space: which of them is there depends
/// on the side that the player last crossed to, on foot or by teleporting. Its forward axis points inside.
class PortalSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<PortalSwitcher>& type);

    static constexpr std::string_view _tagBodyCollider = "BodyCollider";

    bool insidePortal() const { return _in; }

    /// The doorway's window, whose up axis faces inside.
    Object* PortalObject() const { return _portalObject.get(); }

    /// Back to the outside, as a level is left or a checkpoint is jumped to.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnTriggerStay(Collider& other) override { Enter(other); }
    void OnTriggerExit(Collider& other) override { Leave(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void Enter(const Collider& other);
    void Leave(const Collider& other);
    void OnTeleport(Vec3 target);
    void UpdateWindowVisibility();

    void SwitchToOutside();
    void SwitchToInside();
    void RemoveStencilInitialiser();
    void TellBody(bool inside) const;

    std::vector<Ref<Object>> _outsideEnable;      ///< Active while the player is outside.
    std::vector<Ref<Object>> _insideEnable;       ///< Active while the player is inside.
    std::vector<Ref<Object>> _visibilityEnable;   ///< Active while the window faces the head of a player outside.
    std::vector<Ref<Object>> _visibilityDisable;  ///< Inactive then.
    Ref<Object> _portalObject;
    bool _usePhysicsLayerSwitch = true;  ///< Lets the body pass through the outside while it is inside.
    Ref<KorvelDoorCloser> _closer;

    bool _portalDotVisible = false;
    bool _in = false;
    Ref<StencilBufferInitialise> _initComponent;
    Ref<VaskBodyPhysics> _physics;
};

}
