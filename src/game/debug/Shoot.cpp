/*
 * Launches a randomly chosen projectile ahead of the camera when the fire button goes down. The
 * camera is looked for once, on the first frame, among the object and its children; without it, or
 * without projectiles, Fire does nothing.
 */
#include "game/debug/Shoot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/xr/Rig.h"

namespace qel {

void Shoot::Describe(TypeBuilder<Shoot>& type)
{
    type.Field("projectails", &Shoot::projectails).Field("time", &Shoot::time);
}

void Shoot::OnFirstFrame()
{
    if (const Camera* camera = GetComponentInChildren<Camera>())
        camera1 = &camera->transform();
}

void Shoot::OnFrame()
{
    if (Rig::Get().fireWentDown() && Time::now() > time) {
        Fire();
        // Keeps shots at least 0.1 seconds apart: after one at 5.0, the next must come later than
        // 5.1.
        time = float(Time::now()) + 0.1f;
    }
}

void Shoot::Fire()
{
    if (projectails.empty() || !camera1)
        return;
    // The return above makes sure there is at least one template to choose from.
    const TemplatePtr& chosen = projectails[size_t(Random::Range(0, int(projectails.size())))];
    const Quat rotation = Random::Rotation();
    Object& shot =
        Instantiate(chosen, {.position = camera1->position() + camera1->forward() * 2.f, .rotation = rotation});

    if (auto* body = shot.GetComponent<RigidBody>()) {
        Vec3 torque;
        for (int axis = 0; axis < 3; ++axis)
            torque[axis] = float(Random::Range(-50, 50));
        body->AddTorque(torque);
        const RigidBody* own = GetComponent<RigidBody>();
        // The shooter's own velocity is added, so a shot fired while moving forward at 3 leaves at
        // 18 and keeps its lead.
        body->setVelocity((own ? own->velocity() : Vec3()) + camera1->forward() * 15.f);
    }
    Collider* shotCollider = shot.GetComponentInChildren<Collider>();
    // Keeps the shot from bumping into the object that fired it.
    if (Collider* ownCollider = GetComponent<Collider>(); shotCollider && ownCollider)
        Physics::IgnoreCollision(*shotCollider, *ownCollider);
}

}
