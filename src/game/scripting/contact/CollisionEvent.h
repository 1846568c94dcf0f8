#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// A listener to a CollisionEvent. Whatever implements it is also Tracked.
class ICollisionNotify {
public:
    virtual void OnCollisionEnter(Collider& other) = 0;
    virtual void OnCollisionExit(Collider& other) = 0;
    virtual void OnCollisionStay(Collider& other) = 0;

protected:
    ~ICollisionNotify() = default;
};

/// Passes its object's contacts, solid and trigger alike, on to listeners in the order in which they were added.
/// A listener may add and remove listeners: one that is added hears from the next contact on.
class CollisionEvent final : public Component {
public:
    /// One that is added twice hears twice.
    void AddNotify(ICollisionNotify& listener) { _objectNotify.emplace_back(listener); }
    void RemoveNotify(ICollisionNotify& listener);

    /// The objects of the directors whose clips listen.
    std::vector<Object*> DebugNotify() const;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override { Relay(&ICollisionNotify::OnCollisionEnter, other); }
    void OnTriggerStay(Collider& other) override { Relay(&ICollisionNotify::OnCollisionStay, other); }
    void OnTriggerExit(Collider& other) override { Relay(&ICollisionNotify::OnCollisionExit, other); }

private:
    void Relay(void (ICollisionNotify::*notify)(Collider&), Collider& other);

    std::vector<Ref<ICollisionNotify>> _objectNotify;

    // The listeners that have yet to hear of the contact that is being relayed.
    size_t _next = 0;
    size_t _end = 0;
};

}
