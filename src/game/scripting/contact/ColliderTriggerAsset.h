#pragma once

#include "game/scripting/TimelineAction.h"
#include "game/scripting/TimelineAssetBase.h"
#include "game/scripting/contact/CollisionEvent.h"

namespace qel {

class ColliderTriggerBehaviour;

/// Acts whenever a collider touches, or leaves, the player or another collider. A paused director does not stop it.
struct ColliderTriggerAsset final : TimelineAssetBase<ColliderTriggerBehaviour> {
    enum class Mode { Player, Custom };
    enum class PlayerPart { Headset, LeftController, RightController, AnyController, Anything };

    static void Describe(TypeBuilder<ColliderTriggerAsset>& type);

    // Target

    /// Player = Check for collisions against the player's headset or controllers. Custom = Check for collisions with an
    /// arbitrary collider.
    Mode _targetMode = Mode::Player;

    /// Sets the player objects to check collision with.
    PlayerPart _playerPart = PlayerPart::Headset;

    /// If 'Target Mode' is set to 'Custom', the collider to check collisions with.
    SceneReference<Collider> _customTarget;

    // Source

    SceneReference<Collider> _collider;  ///< The collider that must enter the target to trigger the jump.
    bool _onEnter = true;
    bool _onStay = true;
    bool _onExit = false;
    TimelineAction _onComplete;
};

class ColliderTriggerBehaviour final : public TimelineBehaviour<ColliderTriggerAsset>, public ICollisionNotify {
public:
    /// Finds the objects to watch, and gives each a relay. It does not listen yet.
    void CreateCollisionEvents();
    void DestroyCollisionEvents();

    /// Whether what it watches is still the player's: the head and the hands can be replaced.
    bool AreCollisionEventsValid() const;

    void AddNotifiers();
    void RemoveNotifiers();

    static CollisionEvent& AddOrGetEvent(Object& object) { return object.GetOrAddComponent<CollisionEvent>(); }

    void OnCollisionEnter(Collider& other) override { OnContact(asset()._onEnter, other); }
    void OnCollisionExit(Collider& other) override { OnContact(asset()._onExit, other); }
    void OnCollisionStay(Collider& other) override { OnContact(asset()._onStay, other); }

private:
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;
    void OnBehaviourUpdate(const PlayableFrame& frame) override;
    void OnBehaviourExit(const PlayableFrame&) override { DestroyCollisionEvents(); }
    void OnJumped(double sourceTime, double targetTime) override;
    void OnPlayableDestroy() override { DestroyCollisionEvents(); }

    /// At most three parts, and none if it is to watch a head that has no rigid body.
    struct Watched {
        std::array<Ref<Transform>, 3> parts;
        size_t count = 0;
        std::span<const Ref<Transform>> span() const { return {parts.data(), count}; }
    };
    Watched FindWatched() const;
    void OnContact(bool isWanted, const Collider& other);

    Ref<Collider> _collider;
    Ref<Collider> _customTarget;
    std::vector<Ref<Transform>> _collisionTransforms;
    std::vector<Ref<CollisionEvent>> _collisionEvent;  ///< One for each of those.
    bool _collisionEventsSet = false;
    bool _notifiersSet = false;
    double _addTime = 0;         ///< The game's time at the last enter.
    double _addTimelinePos = 0;  ///< The director's.
};

}
