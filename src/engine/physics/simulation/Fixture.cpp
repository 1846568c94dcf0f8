/*
 * Ties a collider to the nearest present body above it, and logs why it has no shape once until
 * `reported` is cleared.
 */
#include "engine/physics/simulation/Fixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Body.h"

namespace qel {

Fixture::Fixture(Collider& collider) : collider(collider), age(collider.handle().generation)
{
    contacts.reserve(8);
}

Fixture& Fixture::Of(const Collider& collider)
{
    return *collider._fixture;
}

Body* Fixture::FindBody() const
{
    // The walk starts at the collider's own object, so a body there wins over one on a parent.
    // Bodies that are not present are passed over.
    for (const Object* above = &collider.object(); above; above = above->parent())
        if (const auto* found = above->GetComponent<RigidBody>(); found && found->_body->present)
            return found->_body.get();
    return nullptr;
}

void Fixture::ReportNoSize()
{
    if (std::exchange(reported, true))
        return;
    if (collider.hasSize())
        Log::Warning(collider, "Collides with nothing while it is scaled to no size");
    else
        Log::Error(collider, "Collides with nothing, because it has no size");
}

bool Fixture::isDynamic() const
{
    return body && !body->kinematic;
}

}
