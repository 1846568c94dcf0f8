#include "benchmarks/ShippedGame.h"
#include "game/core/save/SaveGame.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace qel {
namespace {

/// The longest that a frame may keep the main thread while the view is not black.
constexpr double kLongestSeenFrame = 14;

/// The longest frames of a jump that could be seen, in loading and in saving.
struct Longest {
    ShippedGame::Cost load;
    ShippedGame::Cost save;
    int over = 0;        ///< Frames over the limit.
    int loadFrame = -1;  ///< Which frame of the jump was the longest seen while loading.

    void Add(ShippedGame::Cost cost, bool isSaving, int frame)
    {
        ShippedGame::Cost& longest = isSaving ? save : load;
        if (!isSaving && cost.thread > load.thread)
            loadFrame = frame;
        longest = {std::max(longest.wall, cost.wall), std::max(longest.thread, cost.thread)};
        over += cost.thread > kLongestSeenFrame;
    }

    void Add(const Longest& other)
    {
        const auto max = [](ShippedGame::Cost a, ShippedGame::Cost b) {
            return ShippedGame::Cost{std::max(a.wall, b.wall), std::max(a.thread, b.thread)};
        };
        load = max(load, other.load);
        save = max(save, other.save);
        over += other.over;
    }
};

/// Jumps to every checkpoint of every level, with the loads and saves paced as the played game paces them, and
/// times each frame that the player could see: one that begins or ends with the view not wholly black.
void SeenLoadFrames(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        ShippedGame game("loads", true);
        Longest all;
        for (const std::string_view level : ShippedGame::kLevels) {
            game.Travel(level);
            for (const std::string& checkpoint : ShippedGame::Checkpoints()) {
                Longest jump;
                bool wasSeen = !ShippedGame::IsBlack(), wasSaving = SaveGame::IsProcessing();
                int frame = 0;
                game.watch = [&](ShippedGame::Cost cost) {
                    const bool isSeen = !ShippedGame::IsBlack(), isSaving = SaveGame::IsProcessing();
                    if (wasSeen || isSeen)
                        jump.Add(cost, wasSaving || isSaving, frame);
                    ++frame;
                    wasSeen = isSeen;
                    wasSaving = isSaving;
                };
                game.Travel(level, checkpoint);
                // The frames after the save, as the player looks round.
                for (int frame = 0; frame < 72; ++frame)
                    game.Step();
                game.watch = nullptr;

                fmt::print(
                    stderr,
                    "{:>22}  seen while loading {:6.2f} ms ({:6.2f} ms own, frame {:3})  saving {:6.2f} ms ({:6.2f} "
                    "ms own){}\n",
                    fmt::format("{}/{}", level, checkpoint), jump.load.wall, jump.load.thread, jump.loadFrame,
                    jump.save.wall, jump.save.thread, jump.over ? fmt::format("  {} over", jump.over) : "");
                all.Add(jump);
            }
        }
        state.counters["loadWallMs"] = all.load.wall;
        state.counters["loadThreadMs"] = all.load.thread;
        state.counters["saveWallMs"] = all.save.wall;
        state.counters["saveThreadMs"] = all.save.thread;
        state.counters["framesOver"] = all.over;
    }
}

/// Goes round the road's levels fifty times headless, as the program runs them, and weighs the process. The fifth
/// change and the fiftieth both arrive at the title. Run it alone: what the other benchmarks had of the graphics
/// driver stays in the process.
void LevelChangeMemory(benchmark::State& state)
{
    constexpr int kChanges = 50, kSettled = 5;
    for ([[maybe_unused]] auto _ : state) {
        ShippedGame game("memory", false);
        double afterSettling = 0, most = ResidentMiB();
        for (int change = 1; change <= kChanges; ++change) {
            game.Travel(ShippedGame::kLevels[change % std::size(ShippedGame::kLevels)]);
            const double now = ResidentMiB();
            most = std::max(most, now);
            if (change == kSettled)
                afterSettling = now;
            if (change % 5 == 0)
                fmt::print(stderr, "after {:2} level changes: {:6.1f} MiB\n", change, now);
        }
        state.counters["afterFiveMiB"] = afterSettling;
        state.counters["afterFiftyMiB"] = ResidentMiB();
        state.counters["mostMiB"] = most;
        state.counters["growthPercent"] = (ResidentMiB() / afterSettling - 1) * 100;
    }
}

BENCHMARK(SeenLoadFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LevelChangeMemory)->Iterations(1)->Unit(benchmark::kSecond);

}
}
