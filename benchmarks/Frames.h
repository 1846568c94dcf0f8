/*
 * Gives the benchmarks the data folder beside the program and one shared way to time engine steps.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "engine/system/Time.h"
#include "support/Allocations.h"

#include <benchmark/benchmark.h>

namespace qel {

inline EngineOptions ShippedData()
{
    return {.dataDir = platform::ProgramFolder() / "game/data"};
}

/// Times whole frames of a settled engine, and counts what they allocate.
inline void MeasureFrames(benchmark::State& state, Engine& engine)
{
    for (int frame = 0; frame < 10; ++frame)
        engine.Step(Time::kPhysicsStep);

    int allocations = 0;
    for ([[maybe_unused]] auto _ : state)
        allocations += CountAllocations([&] { engine.Step(Time::kPhysicsStep); });
    // The total is divided by the iterations: 3 allocations in 1,000 frames show as 0.003, so even
    // a rare one is seen.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

}
