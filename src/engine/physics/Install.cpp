/*
 * Registers the physics component types and settings, creates the simulation from the loaded
 * settings, and hooks it into three phases of the frame.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Simulation.h"

namespace qel {

void InstallPhysics(Engine& engine)
{
    Types::Get().Add<PhysicsSettings, RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    Types::Get().Add<FixedJoint, HingeJoint, SliderJoint, Cloth>();

    auto& simulation = engine.AddService<Simulation>(*PhysicsSettings::Load());
    // The callbacks hold the service by reference, so it must outlive them. Interpolated poses are
    // for show, and this puts the true ones back.
    engine.during(Phase::Input).Add([&] { simulation.ShowTruePoses(); });
    engine.during(Phase::Physics).Add([&] { simulation.Step(); });
    engine.during(Phase::Simulation).Add([&] { simulation.ShowInterpolatedPoses(); });
}

}
