/*
 * Relays an object's contacts to a list of listeners that may change while a contact is being
 * passed on. Relay walks the list with the member cursors _next and _end, and RemoveNotify shifts
 * them so that the walk keeps its place.
 */
#include "game/scripting/contact/CollisionEvent.h"

#include "engine/physics/Collision.h"
#include "game/scripting/TimelineBehaviourBase.h"

namespace qel {

void CollisionEvent::RemoveNotify(ICollisionNotify& listener)
{
    // Only the first match goes, so a listener that was added twice has to be removed twice.
    const auto found = std::ranges::find(_objectNotify, &listener, &Ref<ICollisionNotify>::get);
    if (found == _objectNotify.end())
        return;

    const size_t index = found - _objectNotify.begin();
    _objectNotify.erase(found);
    // While the second of 4 listeners is told, _next is 2 and _end is 4. If it removes itself,
    // index 1, they become 1 and 3, and the former third is next.
    _next -= index < _next;
    _end -= index < _end;
}

std::vector<Object*> CollisionEvent::DebugNotify() const
{
    std::vector<Object*> objects;
    for (const Ref<ICollisionNotify>& listener : _objectNotify)
        if (const auto* behaviour = dynamic_cast<const TimelineBehaviourBase*>(listener.get()))
            objects.push_back(&behaviour->director().object());
    return objects;
}

void CollisionEvent::OnCollisionEnter(const Collision& collision)
{
    Relay(&ICollisionNotify::OnCollisionEnter, collision.other);
}

void CollisionEvent::OnCollisionStay(const Collision& collision)
{
    Relay(&ICollisionNotify::OnCollisionStay, collision.other);
}

void CollisionEvent::OnCollisionExit(const Collision& collision)
{
    Relay(&ICollisionNotify::OnCollisionExit, collision.other);
}

void CollisionEvent::Relay(void (ICollisionNotify::*notify)(Collider&), Collider& other)
{
    // _end is fixed at the start, which leaves out listeners added on the way. _next moves on
    // before the call, so a listener that removes itself already counts as passed.
    for (_next = 0, _end = _objectNotify.size(); _next < _end;)
        if (ICollisionNotify* listener = _objectNotify[_next++].get())
            (listener->*notify)(other);
}

}
