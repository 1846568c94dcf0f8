#include "benchmarks/ShippedGame.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffScreenDisplay.h"
#include "engine/xr/ScriptedDriver.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace qel {
namespace {

/// The most that a view may ask for, both eyes together.
constexpr int kMostDrawCalls = 200;
constexpr int64_t kMostTriangles = 300'000;

/// The ways the head turns to find the widest view from a checkpoint: all round, level and looking down a little.
constexpr float kYaws[] = {0, 45, 90, 135, 180, 225, 270, 315};
constexpr float kPitches[] = {0, 30};

struct Seen {
    DrawCount start;    ///< As the checkpoint leaves the player, with every shadow map drawn.
    DrawCount worst;    ///< The most calls, and apart the most triangles, of any one frame: views and shadows together.
    DrawCount views;    ///< The most of any frame, the views alone,
    DrawCount shadows;  ///< and the shadow maps alone.

    bool isOver() const { return worst.calls > kMostDrawCalls || worst.triangles > kMostTriangles; }

    void Add(const FrameStatistics& frame)
    {
        const auto keepMost = [](DrawCount& most, const DrawCount& count) {
            most.calls = std::max(most.calls, count.calls);
            most.triangles = std::max(most.triangles, count.triangles);
        };
        keepMost(worst, frame.views + frame.shadows);
        keepMost(views, frame.views);
        keepMost(shadows, frame.shadows);
    }
};

FrameStatistics Draw()
{
    Graphics::Get().Capture();
    return Graphics::Get().lastFrame();
}

Seen LookRound(ShippedGame& game)
{
    ScriptedDriver& driver = ScriptedDriver::Get();
    const Quat facing = driver.head.pose.rotation;

    // The first picture of a level also draws its reflections, which are counted apart.
    const FrameStatistics first = Draw();
    Seen seen{.start = first.views + first.shadows};
    seen.Add(first);
    for (const float pitch : kPitches)
        for (const float yaw : kYaws) {
            driver.head.pose.rotation = facing * Euler(pitch, yaw, 0);
            game.Step();
            seen.Add(Draw());
        }
    driver.head.pose.rotation = facing;
    game.Step();
    return seen;
}

/// Every checkpoint of every level, seen as it starts and turned round in, drawn by the renderer that ships.
void CheckpointViews(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        ShippedGame game("views", false);
        // The counts do not depend on the size of the eyes, and small ones draw quicker.
        Graphics::Get().SetDisplay(std::make_shared<OffScreenDisplay>(PixelSize(256)));

        DrawCount most;
        int over = 0;
        for (const std::string_view level : ShippedGame::kLevels) {
            game.Travel(level);
            for (const std::string& checkpoint : ShippedGame::Checkpoints()) {
                if (checkpoint != "Start")
                    game.Travel(level, checkpoint);
                const Seen seen = LookRound(game);
                over += seen.isOver();
                fmt::print(stderr,
                           "{:>22}  start {:4} calls {:7} triangles  worst frame {:4} calls {:7} triangles  views {:4} "
                           "calls {:7} triangles  shadows {:4} calls {:7} triangles{}\n",
                           fmt::format("{}/{}", level, checkpoint), seen.start.calls, seen.start.triangles,
                           seen.worst.calls, seen.worst.triangles, seen.views.calls, seen.views.triangles,
                           seen.shadows.calls, seen.shadows.triangles, seen.isOver() ? "  OVER" : "");
                most.calls = std::max(most.calls, seen.worst.calls);
                most.triangles = std::max(most.triangles, seen.worst.triangles);
            }
        }
        state.counters["mostDrawCalls"] = most.calls;
        state.counters["mostTriangles"] = double(most.triangles);
        state.counters["viewsOver"] = over;
    }
}

BENCHMARK(CheckpointViews)->Iterations(1)->Unit(benchmark::kSecond);

}
}
