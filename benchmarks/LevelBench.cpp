#include "benchmarks/Frames.h"
#include "engine/render/Camera.h"
#include "engine/xr/ScriptedDriver.h"
#include "game/Game.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

/// Every checkpoint of the road, so that the busiest of each level shows.
constexpr std::pair<const char*, const char*> kCheckpoints[] = {
    {"Frontend", "Start"},   {"Harbour", "Start"},   {"Harbour", "Workbench"}, {"Harbour", "SeaGate"},
    {"Harbour", "Return"},   {"Pumphouse", "Start"}, {"Pumphouse", "Grid"},    {"Pumphouse", "Memory"},
    {"Pumphouse", "Lenses"}, {"Foundry", "Start"},   {"Foundry", "Fight"},     {"Vault", "Start"},
    {"Vault", "Lift"},
};

/// Twenty seconds of play. The chart room's ending waits for its bell, so it does not lead off to the title.
constexpr int kMeasuredFrames = 20 * 72;

void Arrive(Engine& engine, const std::string& level, const std::string& checkpoint)
{
    StageCheckpoint::JumpToSceneWithCheckpoint(level, checkpoint, false);
    for (int frame = 0; frame < 60 * 72; ++frame) {
        engine.Step(Time::kPhysicsStep);
        const StageCheckpoint* reached = StageCheckpoint::currentCheckpoint();
        if (reached && reached->name() == checkpoint && !LoadGameScene::instance()->isBusy() &&
            Camera::Main()->tint.a == 0)
            return;
    }
    throw std::runtime_error(fmt::format("{}/{} was never reached", level, checkpoint));
}

/// A player who stands there and looks about a little, as one does while thinking.
class Fidget {
public:
    Fidget()
        : _driver(ScriptedDriver::Get()),
          _head(_driver.head.pose), _hands{_driver.hands.left.pose, _driver.hands.right.pose}
    {}

    void Move(int frame)
    {
        const float t = float(frame) * Time::kPhysicsStep;
        const Quat turn = AngleAxis(8 * std::sin(t * 0.7f), kUp);
        const Vec3 sway(0.02f * std::sin(t * 1.3f), 0.01f * std::sin(t * 0.9f), 0.02f * std::cos(t * 1.1f));
        _driver.head.pose = {_head.position + sway, turn * _head.rotation};
        for (const Hand hand : kHands) {
            const Pose& rest = _hands[hand];
            const float phase = t * 2 + (hand == Hand::Left ? 0 : 1.7f);
            _driver.hands[hand].pose = {_head.position + turn * (rest.position - _head.position) + sway +
                                            Vec3(0.03f * std::sin(phase), 0.02f * std::cos(phase), 0),
                                        turn * rest.rotation};
        }
    }

private:
    ScriptedDriver& _driver;
    Pose _head;
    PerHand<Pose> _hands;
};

/// Frames of a level at one of its checkpoints, without drawing. Counts the game seconds played in each second, the
/// median and 99th-percentile frame (logic, physics and sound) in milliseconds, and the allocations of a frame.
void LevelFrames(benchmark::State& state, const std::string& level, const std::string& checkpoint)
{
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "qel-level-bench";
    std::filesystem::remove_all(saves);
    Engine engine({.dataDir = ShippedData().dataDir, .saveDir = saves});
    InstallGame(engine);
    StartGame(level);
    Arrive(engine, level, checkpoint);

    Fidget player;
    int frame = 0;
    for (; frame < 2 * 72; ++frame) {
        player.Move(frame);
        engine.Step(Time::kPhysicsStep);
    }

    std::vector<float> spent;
    spent.reserve(kMeasuredFrames);
    int allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        player.Move(frame++);
        allocations += CountAllocations([&] { engine.Step(Time::kPhysicsStep); });
        const FrameTimings& timings = engine.lastFrameTimings();
        spent.push_back(timings.input + timings.logic + timings.physics + timings.sound);
    }

    std::ranges::sort(spent);
    const auto percentile = [&](float share) { return spent[size_t(share * float(spent.size() - 1))] * 1000; };
    state.counters["p50_ms"] = percentile(0.5f);
    state.counters["p99_ms"] = percentile(0.99f);
    state.counters["x_real_time"] =
        benchmark::Counter(double(state.iterations()) * Time::kPhysicsStep, benchmark::Counter::kIsRate);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

const bool kRegistered = [] {
    for (const auto& [level, checkpoint] : kCheckpoints)
        benchmark::RegisterBenchmark(fmt::format("LevelFrames/{}/{}", level, checkpoint).c_str(), LevelFrames,
                                     std::string(level), std::string(checkpoint))
            ->Iterations(kMeasuredFrames)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}
}
