#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace qel {

class DRELK_PolicyList;

/// Tells when the player's head is inside something solid. What the player carries, and what physics can knock aside,
/// does not count.
class HeadsetCollision final : public Component {
public:
    static void Describe(TypeBuilder<HeadsetCollision>& type);

    /// For each collider in every frame that the head is inside it, and for all of them once it has left the last.
    Event<Ref<Collider>> collisionDetected;
    Event<Ref<Collider>> collisionEnded;

    bool isColliding() const { return !_entered.empty(); }

    /// The floor under the head when it was last found free.
    std::optional<Vec3> lastFree() const { return _lastFree; }

    /// Whether a head at that place would be inside something, as this one is told to be.
    bool WouldBeInside(Vec3 head) const;

    void OnFrame() override;
    void OnDisable() override { End(); }

private:
    void End();
    void FindObstacles(Vec3 head) const;

    float _radius = 0.1f;
    Ref<DRELK_PolicyList> _policy;

    mutable std::vector<Collider*> _colliders;  ///< Only kept for its memory.
    std::vector<Ref<Collider>> _entered;
    std::optional<Vec3> _lastFree;
};

/// The base of what answers to the HeadsetCollision on its object or, failing that, in the scene.
class HeadsetCollisionListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool isColliding() const { return _source && _source->isColliding(); }
    std::optional<Vec3> lastFree() const { return _source ? _source->lastFree() : std::nullopt; }

    virtual void OnHeadsetCollisionDetect(Ref<Collider> collider) = 0;
    virtual void OnHeadsetCollisionEnded(Ref<Collider> collider) = 0;

private:
    Ref<HeadsetCollision> _source;
};

/// Fades the view while the head is inside something, so that nobody looks through walls.
class HeadsetCollisionFade : public HeadsetCollisionListener {
public:
    static void Describe(TypeBuilder<HeadsetCollisionFade>& type);

    void OnDisable() override;

protected:
    /// Through the HeadsetFade in the scene.
    virtual void StartFade();
    virtual void EndFade();

    float blinkTransitionSpeed = 0.1f;

private:
    void OnHeadsetCollisionDetect(Ref<Collider> collider) override;
    void OnHeadsetCollisionEnded(Ref<Collider> collider) override;
    Routine FadeAfterDelay();

    float _delay = 0;
    Colour _colour = kBlack;
    Ref<DRELK_PolicyList> _policy;

    RoutineHandle _pending;
    bool _isAnswering = false;
};

/// Puts the player back where the head was last free, once it has been inside something for a while.
class PositionRewind : public HeadsetCollisionListener {
public:
    static void Describe(TypeBuilder<PositionRewind>& type);

    Event<> rewound;

    /// False if it knows of no free place.
    virtual bool RewindPosition();

    void OnLateFrame() override;

private:
    void OnHeadsetCollisionDetect(Ref<Collider>) override {}
    void OnHeadsetCollisionEnded(Ref<Collider>) override { _secondsInside = 0; }

    float _delay = 0.5f;
    float _pushBack = 0.1f;  ///< Metres beyond that place, so that the head is well clear.

    float _secondsInside = 0;
};

}
