#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"
#include "engine/system/PerRun.h"
#include "engine/xr/Rig.h"

namespace qel {

/// The controllers in the player's hands. The same model counts as another type on another runtime.
enum class ControllerType {
    Undefined = 0,
    Custom = 1,
    Desk = 2,
    ViveWand = 3,
    TouchOnPc = 4,
    TouchOnStandalone = 5,
    ViveCosmos = 15,
    ViveWave = 16
};

/// The set-up manager: it knows the player's play area, head and hands, and which headset runtime drives them.
/// A set-up is loaded for as long as one of these is enabled. Without one, every finder gives nothing.
class PlayerRig final : public Component {
public:
    static void Describe(TypeBuilder<PlayerRig>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Early;

    static PlayerRig* loaded() { return _loaded->get(); }

    /// As "Oculus" or "SteamVR".
    static std::string_view setupName();
    static ControllerType controllerType();

    static Transform* playArea();
    static Transform* headset();

    /// The point of the play area's floor that is under the head. Only while a set-up is loaded.
    static Vec3 feet() { return Horizontal(headset()->position()) + kUp * playArea()->position().y; }

    /// The tracked controller. Its object is inactive while it is not tracked.
    static Transform* controller(Hand hand);

    /// The object below the controller that carries the hand's components: its buttons, grab and pointers.
    static Object* handObject(Hand hand);
    static void setHandObject(Hand hand, Object* object);

    /// Puts each hand object at its controller. Call it after changing them.
    static void SetUpControllers();

    /// Which controller something is on or below.
    static std::optional<Hand> HandOf(const Transform& transform);

    /// Whether it is part of the player, or held.
    static bool Carries(const Transform& transform) { return playArea() && transform.IsChildOf(*playArea()); }

    /// Keeps a component off while no set-up is loaded, and switches it off and on when the set-up changes.
    static void SwitchWithSetup(Component& component);
    static void StopSwitchingWithSetup(Component& component);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Follower {
        Ref<Component> component;
        bool suspended = false;
    };

    struct Side {
        static void Describe(TypeBuilder<Side>& type);

        Ref<Transform> controller;
        Ref<Object> handObject;
    };

    static void SwitchFollowers();

    static inline PerRun<Ref<PlayerRig>> _loaded;
    static PerRun<std::vector<Follower>> _followers;

    Side& side(Hand hand) { return hand == Hand::Left ? _left : _right; }

    Ref<Transform> _playArea;
    Ref<Transform> _headset;
    Side _left;
    Side _right;
};

}
