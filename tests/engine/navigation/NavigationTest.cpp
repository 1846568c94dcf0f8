/*
 * Tests agents that walk on a navigation mesh made from the colliders of a scene. A test loads a
 * yard, places agents and gives them destinations; the path is worked out in the next Step, and
 * further steps move the agent along it. Progress is read from the agent's remaining distance,
 * velocity and pose. The later tests cover agents in each other's way, destinations out of reach
 * and meshes that are missing or damaged.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

constexpr std::string_view kWall =
    R"({ "position": [0, 1.5, 0], "components": { "BoxCollider": { "size": [8, 3, 0.1] } } })";

class Agents : public EngineTest {
protected:
    /// A floor of 20 m by 20 m, with these things on it.
    void LoadYard(std::string_view things = "{}")
    {
        // Doubled braces are fmt's escapes for single ones. The things are passed as an argument,
        // so their own braces stay single. The floor is 1 m thick and centred at -0.5, which puts
        // its top at y = 0.
        Load(fmt::format(R"({{ "position": [0, -0.5, 0],
            "components": {{ "BoxCollider": {{ "size": [20, 1, 20] }}, "NavSurface": {{}} }} }}, {})",
                         things));
    }

    NavAgent& AgentAt(Vec3 position)
    {
        engine();
        Object& object = Object::Create("Agent");
        object.transform().setPosition(position);
        return object.AddComponent<NavAgent>();
    }

    static bool HasArrived(const NavAgent& agent)
    {
        // The pending check comes first because a destination just set has no path until the next
        // step, and the distance means nothing before that.
        return !agent.isPathPending() && agent.remainingDistance() < 0.02f;
    }
};

TEST_F(Agents, WalkRoundAWall)
{
    LoadYard(kWall);
    NavAgent& agent = AgentAt({1, 0, -3});
    // The point is 1.7 m above the floor; it is accepted, and the agent ends below it at y = 0.
    ASSERT_TRUE(agent.SetDestination({1, 1.7f, 3}));
    EXPECT_TRUE(agent.isPathPending());
    Step();
    EXPECT_FALSE(agent.isPathPending());
    // By way of a corner near (4.4, -0.4) the path is about 4.3 + 0.8 + 4.3 = 9.4 m, where the
    // straight line would be 6.
    EXPECT_NEAR(agent.remainingDistance(), 9.8f, 0.6f);
    EXPECT_THAT(agent.steeringPoint(), Near(Vec3(4.4f, 0, -0.4f), 0.5f));

    EXPECT_TRUE(StepUntil(
        [&] {
            const Vec3 at = agent.transform().position();
            // Clamping x to the wall's length gives the nearest point on its centre line, so this
            // keeps the agent's middle clear of the wall and of both its ends.
            EXPECT_GT(Distance(at, {Clamp(at.x, -4, 4), 0, 0}), 0.35f);
            EXPECT_LE(Length(Horizontal(agent.velocity())), agent.speed + 0.01f);
            return HasArrived(agent);
        },
        5));
    Step(2);
    EXPECT_THAT(agent.transform().position(), Near(Vec3(1, 0, 3), 0.04f));
    EXPECT_EQ(agent.velocity(), Vec3());
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(Agents, OnlySolidStaticCollidersAreInTheWay)
{
    // A trigger, a disabled collider, one under an inactive parent and one on a kinematic body all
    // stand across the line, and the walker has a collider itself. If one of the boxes counted,
    // the way round it would be over 6.8 m instead of 6.
    LoadYard(R"(
        { "components": { "BoxCollider": { "size": [3, 3, 1], "trigger": true } } },
        { "components": { "BoxCollider": { "size": [3, 3, 1], "enabled": false } } },
        { "active": false, "children": [{ "components": { "BoxCollider": { "size": [3, 3, 1] } } }] },
        { "components": { "RigidBody": { "kinematic": true }, "BoxCollider": { "size": [3, 3, 1] } } },
        { "name": "Walker", "position": [0, 0, -3], "components": { "NavAgent": {}, "CapsuleCollider": {} } })");
    auto& agent = Find<NavAgent>();
    agent.SetDestination({0, 0, 3});
    Step();
    EXPECT_NEAR(agent.remainingDistance(), 6, 0.02f);
}

TEST_F(Agents, ClimbARamp)
{
    // The ramp is 6 m long at 20 degrees and rises about 2.05 m, from the floor to the top of the
    // block behind it at 2.05. The agent starts beside the block, so it has to walk back to the
    // foot of the ramp first.
    LoadYard(
        R"({ "position": [0, 1, 0], "rotation": [-20, 0, 0], "components": { "BoxCollider": { "size": [3, 0.1, 6] } } },
                { "position": [0, 1, 4.8], "components": { "BoxCollider": { "size": [3, 2.1, 4] } } })");
    NavAgent& agent = AgentAt({5, 0, 5});
    // The height matters here: it picks the top of the block and not the floor.
    agent.SetDestination({0, 2.1f, 5});
    EXPECT_TRUE(StepUntil([&] { return HasArrived(agent); }));
    EXPECT_THAT(agent.transform().position(), Near(Vec3(0, 2.05f, 5), 0.06f));
}

TEST_F(Agents, KeepTheirSpeedsAndStopUntilReleased)
{
    LoadYard();
    NavAgent& agent = AgentAt({-8, 0, 0});
    agent.speed = 2;
    agent.angularSpeed = 60;
    agent.SetDestination({8, 0, 0});
    StepSeconds(1);
    EXPECT_THAT(agent.velocity(), Near(Vec3(2, 0, 0), 0.05f));
    // Facing x takes a turn of 90 degrees, of which one second at 60 degrees a second covers 60.
    EXPECT_NEAR(agent.transform().eulerAngles().y, 60, 1);

    agent.setStopped(true);
    StepSeconds(0.5f);
    // The pose is taken half a second after the stop, so that slowing down does not count as
    // movement.
    const Pose stoppedAt = agent.transform().pose();
    agent.SetDestination({-8, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(agent.transform().pose(), stoppedAt);
    // A stopped agent still works out its new path; it just does not follow it.
    EXPECT_NEAR(agent.remainingDistance(), stoppedAt.position.x + 8, 0.02f);

    agent.setStopped(false);
    agent.turnsItself = false;
    agent.speed = 0.5f;
    // The new path was found while the agent stood still, so these steps only walk, and walking
    // must not allocate.
    EXPECT_EQ(CountAllocations([&] { Step(20); }), 0);
    EXPECT_TRUE(StepUntil([&] { return HasArrived(agent); }));
    EXPECT_EQ(agent.transform().rotation(), stoppedAt.rotation);
}

TEST_F(Agents, PassEachOtherWithoutTouching)
{
    LoadYard();
    // The first agent gets no destination. It stands where the four others cross, must count as
    // arrived, and has to end up where it began.
    std::vector<NavAgent*> agents{&AgentAt({0, 0, 0})};
    for (const Vec3& start : {Vec3(5, 0, 0), Vec3(-5, 0, 0), Vec3(0, 0, 5), Vec3(0, 0, -5)})
        agents.emplace_back(&AgentAt(start))->SetDestination(-start);

    // Two more meet head on at the edge, where there is room on one side only.
    for (const float z : {-5.f, 5.f})
        agents.emplace_back(&AgentAt({9.3f, 0, z}))->SetDestination({9.3f, 0, -z});

    float closest = kInfinity;
    EXPECT_TRUE(StepUntil([&] {
        // Measured on every check and not just at the end, since agents that overlapped on the way
        // would be apart again by then.
        for (const NavAgent* a : agents)
            for (const NavAgent* b : agents)
                if (a != b)
                    closest = std::min(closest, Distance(a->transform().position(), b->transform().position()));
        return std::ranges::all_of(agents, [](const NavAgent* agent) { return HasArrived(*agent); });
    }));
    EXPECT_GT(closest, 0.98f);
    EXPECT_THAT(agents[0]->transform().position(), Near(Vec3(), 0.03f));
}

TEST_F(Agents, OneGivesWayInADoorway)
{
    // The blocks leave a gap 1.6 m wide and 2 m deep, and reach past the floor's edges so that
    // there is no way round. Two agents 0.98 m apart, each 0.4 m from a wall, would need about 1.8
    // m.
    LoadYard(R"({ "position": [-5.8, 1.5, 0], "components": { "BoxCollider": { "size": [10, 3, 2] } } },
                { "position": [5.8, 1.5, 0], "components": { "BoxCollider": { "size": [10, 3, 2] } } })");
    NavAgent& first = AgentAt({0, 0, -5});
    NavAgent& second = AgentAt({0, 0, 5});
    first.SetDestination({0, 0, 5});
    second.SetDestination({0, 0, -5});
    EXPECT_TRUE(StepUntil([&] { return HasArrived(first) && HasArrived(second); }, 20));
    EXPECT_THAT(first.transform().position(), Near(Vec3(0, 0, 5), 0.04f));
}

TEST_F(Agents, GoAsNearAsTheyCanAndFindTheirWayAnewWhenMoved)
{
    LoadYard(R"({ "position": [0, 1.5, 0], "components": { "BoxCollider": { "size": [20, 3, 0.2] } } })");
    NavAgent& agent = AgentAt({0, 0, -5});
    agent.SetDestination({0, 0, 5});
    EXPECT_TRUE(StepUntil([&] { return HasArrived(agent); }));
    // The wall closes off the whole floor, so the agent counts as arrived at the nearest point it
    // can reach, on its own side.
    EXPECT_NEAR(agent.transform().position().z, -0.7f, 0.2f);

    // Beyond the wall the first destination is within reach, and the agent goes there without
    // being told again.
    agent.transform().setPosition({5, 0, 2});
    StepSeconds(4);
    EXPECT_THAT(agent.transform().position(), Near(Vec3(0, 0, 5), 0.04f));
}

TEST_F(Agents, ADestinationOffTheMeshIsReportedAndIgnored)
{
    NavAgent& agent = AgentAt({0, 0, 0});
    EXPECT_FALSE(agent.SetDestination({0, 0, 2}));
    EXPECT_TRUE(WasLogged("on no navigation mesh"));

    LoadYard();
    // This destination has to outlast the two refused ones that follow, the second of which is not
    // a number in any coordinate.
    agent.SetDestination({0, 0, 2});
    EXPECT_FALSE(agent.SetDestination({50, 0, 0}));
    EXPECT_TRUE(WasLogged("The destination (50, 0, 0) is off the navigation mesh"));
    EXPECT_FALSE(agent.SetDestination(Vec3(std::nanf(""))));
    EXPECT_TRUE(StepUntil([&] { return HasArrived(agent); }));
    EXPECT_THAT(agent.transform().position(), Near(Vec3(0, 0, 2), 0.04f));

    agent.SetDestination({0, 0, 8});
    Step(20);
    // The mesh goes while the agent is under way, which must drop the path and bring it to a halt.
    Find<NavSurface>().object().Destroy();
    Step(2);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vec3());
}

TEST_F(Agents, ABadMeshIsNamed)
{
    LoadYard();
    const std::string whole = Find<NavSurface>().Bake();
    // One byte short is enough to be refused. The file's name must be the one that a later load
    // looks for, so adding or removing a Load before it can break this test.
    Write("test/Scene2.nav", whole.substr(0, whole.size() - 1));
    LoadYard();
    Load(R"({ "components": { "BoxCollider": {}, "NavSurface": {} } })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/Scene2.nav: this is no navigation mesh, or it is damaged"),
                                          HasSubstr("nowhere to walk")));
}

}
}
