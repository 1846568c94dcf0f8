/*
 * Sets the cost of an engine full of small components against a plain loop of virtual calls.
 * UpdateBare and UpdateEngine do the same addition for each object, while the components of
 * IdleEngine override nothing and so show what an object costs by being there.
 */
#include "benchmarks/Frames.h"
#include "engine/scene/Component.h"

namespace qel {

// These have external linkage and two overriders, so that the compiler cannot see through either loop's virtual call.
struct Bare {
    virtual ~Bare() = default;
    virtual void OnFrame() = 0;
};

template <int>
struct BareClock : Bare {
    void OnFrame() override { elapsed += Time::delta(); }
    float elapsed = 0;
};
template struct BareClock<0>;
template struct BareClock<1>;

namespace {

struct Clock : Component {
    void OnFrame() override { elapsed += Time::delta(); }
    float elapsed = 0;
};

struct Idler : Component {};

template <class T>
void RunEngine(benchmark::State& state)
{
    Engine engine(ShippedData());
    for (int i = 0; i < state.range(); ++i)
        Object::Create("Object").AddComponent<T>();
    MeasureFrames(state, engine);
}

void UpdateBare(benchmark::State& state)
{
    Engine engine(ShippedData());
    // The timed loop does not step the engine, so `Time::delta()` keeps what this one step left in
    // it.
    engine.Step(Time::kPhysicsStep);
    std::vector<std::unique_ptr<Bare>> objects(state.range());
    for (auto& object : objects)
        object = std::make_unique<BareClock<0>>();

    for ([[maybe_unused]] auto _ : state)
        for (const auto& object : objects)
            object->OnFrame();
}

BENCHMARK(UpdateBare)->Arg(10'000);
BENCHMARK(RunEngine<Clock>)->Name("UpdateEngine")->Arg(10'000)->Arg(100'000);
BENCHMARK(RunEngine<Idler>)->Name("IdleEngine")->Arg(1'000)->Arg(100'000);

}
}
