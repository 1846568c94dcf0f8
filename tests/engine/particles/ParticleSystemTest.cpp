/*
 * Tests the simulation of particles: how many are born, where, how they move and change, and when
 * they end. Make loads a scene with one system whose fields are given as JSON, and the tests
 * advance it with Step, 72 steps to the second, or fill it at once with Emit. Expected counts
 * follow from rate, lifetime and elapsed time.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

class Emitting : public EngineTest {
protected:
    // The fields go between braces that are already there, so they are passed without any, and may
    // be empty.
    ParticleSystem& Make(const std::string& fields)
    {
        Scene& scene = Load(R"({ "name": "Vent", "components": { "ParticleSystem": {)" + fields + "} } }");
        return *scene.holder().child(0).GetComponent<ParticleSystem>();
    }
};

TEST_F(Emitting, KeepsItsRateAndLetsParticlesLiveOut)
{
    ParticleSystem& system = Make(R"("rate": 100, "lifetime": 1)");
    // 36 steps are half a second, and at 100 a second that gives 50. Later, births and deaths
    // balance at rate times lifetime, which is 100.
    Step(36);
    EXPECT_NEAR(system.particleCount(), 50, 1);
    StepSeconds(6);
    EXPECT_NEAR(system.particleCount(), 100, 1);
    // After 6.5 s the time reads 1.5, as it starts again with each cycle of 5 s.
    EXPECT_NEAR(system.time(), 1.5f, 0.03f);
    EXPECT_EQ(CountAllocations([&] { Step(10); }), 0);

    // With no more births, half of the hundred live out their second in half a second. At a time
    // scale of 0 the rest neither age nor die.
    system.setEmissionEnabled(false);
    Step(36);
    EXPECT_NEAR(system.particleCount(), 50, 1);
    Time::setScale(0);
    Step(100);
    EXPECT_NEAR(system.particleCount(), 50, 1);
}

TEST_F(Emitting, BurstsOnceInEachCycle)
{
    const std::string bursts = R"("rate": 0, "duration": 1, "bursts": [{ "count": 5 }, { "time": 0.5, "count": 2 }])";
    const ParticleSystem& looping = Make(bursts);
    // Each call adds a scene to those already loaded, so all three systems run side by side
    // through the same 2.2 s.
    const ParticleSystem& once = Make(bursts + R"(, "loop": false)");
    const ParticleSystem& full = Make(bursts + R"(, "maxParticles": 6)");
    StepSeconds(2.2f);
    // Bursts of 5 at 0, 1 and 2 s and of 2 at 0.5 and 1.5 s make 15 + 4 = 19. Without looping it
    // is 5 + 2 = 7, and a limit of 6 lets in only one of the second burst.
    EXPECT_EQ(looping.particleCount(), 19);
    EXPECT_EQ(once.particleCount(), 7);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(full.particleCount(), 6);
}

TEST_F(Emitting, StartsFullWhenPrewarmed)
{
    // No step is taken, so the 10 times 8 particles must be there from the start.
    EXPECT_NEAR(Make(R"("rate": 10, "lifetime": 8, "prewarm": true)").particleCount(), 80, 1);
}

TEST_F(Emitting, ParticlesAreBornInTheShape)
{
    const std::pair<std::string, bool (*)(Vec3, Vec3)> cases[] = {
        {R"("kind": "Cone", "radius": 2, "angle": 10)",
         [](Vec3 at, Vec3 way) { return at.z == 0 && Length(at) <= 2 && Angle(way, kForward) < 10.1f; }},
        {R"("kind": "Sphere", "radius": 2)", [](Vec3 at, Vec3 way) { return Length(at) <= 2 && Angle(at, way) < 1; }},
        {R"("kind": "Ring", "radius": 2)", [](Vec3 at, Vec3 way) { return Distance(at, way * 2.f) < 1e-4f; }},
        {R"("kind": "Box", "size": [4, 0, 0])", [](Vec3 at, Vec3) { return std::abs(at.x) <= 2 && at.y == 0; }},
    };
    for (const auto& [shape, fits] : cases) {
        ParticleSystem& system = Make(R"("shape": {)" + shape + "}");
        system.Emit(200);
        float reach = 0;
        for (const Particle& particle : system.particles()) {
            ASSERT_TRUE(fits(particle.position, particle.velocity)) << shape;
            reach = std::max(reach, Length(particle.position));
        }
        // Staying inside is not enough: out of 200 some must come near the edge at 2, or a shape
        // shrunk to a point would pass.
        EXPECT_GT(reach, 1.8f) << shape;
    }
}

TEST_F(Emitting, FallsDownwardsInEitherSpace)
{
    for (const auto& [space, x] : {std::pair<std::string, float>{"Local", 3}, {"World", 0}}) {
        ParticleSystem& system = Make(R"("rate": 0, "speed": 0, "gravity": 1, "space": ")" + space + "\"");
        // The system is tilted so that gravity applied along its own axes would show. Moving it
        // after the birth takes a local particle along to x = 3 and leaves a world one at 0.
        system.transform().setEulerAngles({90, 0, 40});
        system.Emit(1);
        system.transform().setPosition({3, 0, 0});
        Step(72);
        // One second of falling is 9.81 / 2 = 4.9 m.
        EXPECT_THAT(Vec3(system.toWorld() * Vec4(system.particles()[0].position, 1)), Near(Vec3(x, -4.9f, 0), 0.1f));
    }
}

TEST_F(Emitting, ChangesItsLookOverALife)
{
    ParticleSystem& system = Make(R"("rate": 0, "lifetime": 2, "size": 2, "colour": "#ff0000",
        "sizeOverLife": [[0, 1], [1, 3]], "colourOverLife": [[0, "#ffffff"], [1, "#ffffff00"]])");
    system.Emit(1);
    // 72 steps are half of the 2 s life: the size factor is then 2, which times 2 gives 4, and the
    // alpha is halfway to none.
    Step(72);
    EXPECT_NEAR(system.SizeOf(system.particles()[0]), 4, 0.01f);
    EXPECT_THAT(system.ColourOf(system.particles()[0]), Near(kRed.WithAlpha(0.5f)));
}

TEST_F(Emitting, AStillParticleMeasuresTheWind)
{
    Load(R"({ "position": [10, 0, 0], "rotation": [0, 90, 0],
              "components": { "ParticleForceField": { "radius": 2, "wind": [0, 0, 72] } } })");
    // One particle that never dies, with no speed of its own and room for no other, so whatever
    // velocity it has comes from the wind.
    ParticleSystem& system = Make("");
    system.setStartLifetime(kInfinity);
    system.setStartSpeed(0);
    system.setSpace(ParticleSpace::World);
    system.setMaxParticles(1);
    system.Emit(1);

    // The field is turned so that its wind blows along x. It adds 72 m/s each second, so one step
    // adds 1 m/s. The first place is 10 m from its centre and the second 1 m, within the radius of
    // 2.
    for (const auto& [place, wind] : {std::pair{Vec3(0), Vec3(0)}, {Vec3(9, 0, 0), kRight}}) {
        Particle probe[1];
        ASSERT_EQ(system.GetParticles(probe), 1);
        probe[0].position = place;
        system.SetParticles(probe);
        Step();
        EXPECT_THAT(system.particles()[0].velocity, Near(wind));
    }
}

TEST_F(Emitting, PlayingAndStoppingReachTheChildren)
{
    Load(R"({ "name": "Fire", "components": { "ParticleSystem": { "playOnEnable": false } },
              "children": [{ "name": "Smoke", "components": { "ParticleSystem": { "playOnEnable": false } } }] })");
    ParticleSystem& fire = Find<ParticleSystem>("Fire");
    const ParticleSystem& smoke = Find<ParticleSystem>("Smoke");
    fire.Play();
    // At 10 a second, 1.05 s falls midway between the tenth birth and the eleventh, so rounding to
    // whole steps cannot change the count.
    StepSeconds(1.05f);
    fire.Stop();
    StepSeconds(1);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_EQ(smoke.particleCount(), 10);
    fire.Clear();
    EXPECT_EQ(smoke.particleCount(), 0);
}

TEST_F(Emitting, TheSameSeedGivesTheSameParticles)
{
    const auto run = [&](uint64_t seed) {
        // The seed is set before Make, and Quit ends the run so that the next one starts anew. The
        // position is copied out before that, as the system does not outlive it.
        options.seed = seed;
        const ParticleSystem& system = Make(R"("speed": [1, 2], "lifetime": [1, 3])");
        Step(1000);
        const Vec3 position = system.particles()[0].position;
        Quit();
        return position;
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));
}

}
}
