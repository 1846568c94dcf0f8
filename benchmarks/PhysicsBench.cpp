/*
 * Times the physics of a grid of boxes on a floor, in Bullet alone and through the engine.
 * PlaceOfBox gives both worlds the same layout, and both take kSettlingSteps before the timing, so
 * that the drop onto the floor is not measured. PhysicsBare and PhysicsEngine keep their boxes
 * awake, while PhysicsAsleep leaves them free to sleep.
 */
#include "benchmarks/Frames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace qel {
namespace {

constexpr int kSettlingSteps = 72;
constexpr float kFloorSize = 400;

/// In rows, two metres apart, and just above the floor.
Vec3 PlaceOfBox(int index)
{
    // Box 250 is in row 2 at column 50, so it stands at x = 0, z = -96. Ten thousand boxes fill
    // 100 rows and reach 98, well inside the floor's edge at 200.
    const int row = index / 100, column = index % 100;
    return {float(column) * 2 - 100, 0.55f, float(row) * 2 - 100};
}

struct ContactCounter : Component {
    void OnCollisionEnter(const Collision&) override { ++count; }
    void OnCollisionStay(const Collision&) override { ++count; }
    void OnCollisionExit(const Collision&) override { ++count; }
    int count = 0;
};

// Waking the body at each physics step matches DISABLE_DEACTIVATION in PhysicsBare. RunEngine adds
// the RigidBody before the counter, so that OnCreate can find it.
struct RestlessCounter : ContactCounter {
    void OnCreate() override { body = GetComponent<RigidBody>(); }
    void OnPhysicsStep() override { body->WakeUp(); }
    Ref<RigidBody> body;
};

template <class Counter>
void RunEngine(benchmark::State& state)
{
    Engine engine(ShippedData());
    auto& floor = Object::Create("Floor").AddComponent<BoxCollider>();
    floor.setSize({kFloorSize, 1, kFloorSize});
    floor.setCentre({0, -0.5f, 0});
    for (int i = 0; i < state.range(); ++i) {
        Object& box = Object::Create("Box");
        box.transform().setPosition(PlaceOfBox(i));
        box.AddComponent<BoxCollider>();
        box.AddComponent<RigidBody>();
        box.AddComponent<Counter>();
    }
    for (int step = 0; step < kSettlingSteps; ++step)
        engine.Step(Time::kPhysicsStep);
    MeasureFrames(state, engine);
}

/// The same boxes in Bullet's own world, with the solver set as the engine sets it.
void PhysicsBare(benchmark::State& state)
{
    // Bullet takes half extents, so the floor of 400 by 1 by 400 is given as 200, 0.5, 200.
    btBoxShape floorShape({kFloorSize / 2, 0.5f, kFloorSize / 2});
    btBoxShape boxShape({0.5f, 0.5f, 0.5f});
    // The world keeps pointers to the bodies, and a deque does not move its elements as it grows
    // at the end. Declared before the world, it also outlives it.
    std::deque<btRigidBody> bodies;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world.getSolverInfo().m_linearSlop = 0.0005f;

    const auto add = [&](btBoxShape& shape, float mass, Vec3 at) -> btRigidBody& {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        // Bullet multiplies the friction of the two bodies that touch, so the root on each gives
        // 0.6 for the pair.
        body.setFriction(std::sqrt(0.6f));
        body.setFlags(0);
        world.addRigidBody(&body);
        return body;
    };
    add(floorShape, 0, {0, -0.5f, 0});
    for (int i = 0; i < state.range(); ++i)
        add(boxShape, 1, PlaceOfBox(i)).setActivationState(DISABLE_DEACTIVATION);

    // With no substeps allowed, Bullet advances by exactly the time given, once for each call.
    for (int step = 0; step < kSettlingSteps; ++step)
        world.stepSimulation(Time::kPhysicsStep, 0);
    for ([[maybe_unused]] auto _ : state)
        world.stepSimulation(Time::kPhysicsStep, 0);
}

BENCHMARK(PhysicsBare)->Arg(1'000);
BENCHMARK(RunEngine<RestlessCounter>)->Name("PhysicsEngine")->Arg(1'000);
BENCHMARK(RunEngine<ContactCounter>)->Name("PhysicsAsleep")->Arg(1'000)->Arg(10'000);

}
}
