/*
 * Breaks an object by replacing it with a prepared copy on a hard hit. The copy takes over place,
 * rotation and scale, its pieces get the material, body and collider that they need, and timers
 * clear them away after the original is destroyed.
 */
#include "game/effects/props/Fracture.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/system/Random.h"

namespace qel {

void Fracture::Describe(TypeBuilder<Fracture>& type)
{
    type.Field("parts", &Fracture::parts);
}

void Fracture::Check() const
{
    if (!parts)
        throw ContentError("parts must name the broken copy");
}

void Fracture::OnCollisionEnter(const Collision& collision)
{
    // The speed that it struck with: by now the impact has slowed the body itself.
    const Vec3 velocity = collision.ownVelocity;
    // A hit at 1.9 is ignored and one at 2 breaks. Once breakable is set, further contacts that
    // arrive before this object is gone make no second copy.
    if (!GetComponent<RigidBody>() || Length(velocity) < kBreakingSpeed || breakable || !parts)
        return;

    Object& copy = Instantiate(parts, {.position = transform().position(), .rotation = transform().rotation()});
    copy.transform().setLocalScale(transform().localScale());
    breakable = &copy;

    const Renderer* own = GetComponent<Renderer>();
    const MaterialPtr ownMaterial = own ? own->sharedMaterial() : nullptr;
    for (Object& piece : copy.children()) {
        if (Renderer* renderer = piece.GetComponent<Renderer>(); renderer && ownMaterial)
            if (renderer->sharedMaterials().size() > 1)
                renderer->material(1)->CopyPropertiesFrom(*ownMaterial);
        // Only a body added here is given the impact velocity; a piece that brings its own keeps
        // its own motion.
        if (!piece.GetComponent<RigidBody>())
            piece.AddComponent<RigidBody>().setVelocity(velocity);
        if (!piece.GetComponent<Collider>())
            piece.AddComponent<MeshCollider>().setConvex(true);
        piece.Destroy(Random::Range(5.f, 30.f));
    }
    // The longest time a piece can draw, so the parent does not take pieces away early.
    copy.Destroy(30);
    object().Destroy();
}

}
