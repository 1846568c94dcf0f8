/*
 * Runs the whole game for the benchmarks, one frame at a time on the calling thread. Waiting is
 * done by StepUntil, and Travel chains two such waits: for the arrival, then for the save. Step
 * hands the cost of each frame to `watch`, so a caller that sets it also sees the frames inside a
 * Travel.
 */
#include "benchmarks/ShippedGame.h"

#include "benchmarks/Frames.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/save/SaveGame.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace qel {
namespace {

// Emptied first, so that no save of an earlier run reaches the game. Two games alive at once need
// different names.
std::filesystem::path FreshFolder(std::string_view name)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("qel-{}-bench", name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

EngineOptions OptionsFor(const std::filesystem::path& folder, bool pacedAsPlayed)
{
    EngineOptions options = ShippedData();
    options.saveDir = folder;
    options.pacedAsPlayed = pacedAsPlayed;
    return options;
}

}

// The folder is declared before the engine and so is made first, which the engine's options rely
// on.
ShippedGame::ShippedGame(std::string_view name, bool pacedAsPlayed)
    : _folder(FreshFolder(name)), _engine(OptionsFor(_folder, pacedAsPlayed))
{
    InstallGame(_engine);
    StartGame();
    StepUntil([] { return HasArrived(); }, "the title");
}

ShippedGame::~ShippedGame()
{
    _engine.Quit();
}

void ShippedGame::Step()
{
    // Counts only the processor time of this thread, so waiting for another thread adds to `wall`
    // and not to `thread`.
    const auto threadNow = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
    };
    // Paced as played, a frame also takes as long as a display would show it for, so background work gets its time.
    if (_engine.options().pacedAsPlayed)
        std::this_thread::sleep_until(_nextFrame);
    // Read after the sleep, which is therefore not part of the cost. The next frame is due one
    // step after this start, so a late frame shifts those that follow and is not caught up.
    const auto wallStart = std::chrono::steady_clock::now();
    _nextFrame = wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(Time::kPhysicsStep));
    const double threadStart = threadNow();
    _engine.Step(Time::kPhysicsStep);
    const Cost cost{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
                    threadNow() - threadStart};
    if (watch)
        watch(cost);
}

void ShippedGame::StepUntil(FunctionRef<bool()> happened, std::string_view what, float seconds)
{
    // The condition is asked before the first step, so one that already holds costs no frame.
    for (int frame = 0; !happened(); ++frame) {
        if (float(frame) * Time::kPhysicsStep > seconds)
            throw std::runtime_error(fmt::format("the game never got to {}", what));
        Step();
    }
}

bool ShippedGame::HasArrived()
{
    const LoadGameScene* loader = LoadGameScene::instance();
    return loader && !loader->isBusy() && StageCheckpoint::currentCheckpoint() && Camera::Main() &&
           Camera::Main()->tint.a == 0;
}

bool ShippedGame::IsBlack()
{
    // A half-faded view, with an alpha of 0.5, is neither black nor arrived, and the same goes for
    // having no camera.
    return Camera::Main() && Camera::Main()->tint.a >= 1;
}

void ShippedGame::Travel(std::string_view level, std::string_view checkpoint)
{
    StageCheckpoint::JumpToSceneWithCheckpoint(std::string(level), std::string(checkpoint), true);
    // Gives the jump a frame to begin, so that going to the checkpoint where the player already
    // stands is not taken for done at once.
    Step();
    const std::string where = fmt::format("{}/{}", level, checkpoint);
    StepUntil([&] { return HasArrived() && StageCheckpoint::currentCheckpoint()->name() == checkpoint; }, where);
    StepUntil([] { return !SaveGame::IsProcessing(); }, where + "'s save");
}

std::vector<std::string> ShippedGame::Checkpoints()
{
    std::vector<std::string> names;
    LoadGameScene* loader = LoadGameScene::instance();
    for (const StageCheckpoint* checkpoint : FindComponents<StageCheckpoint>(Inactive::Include))
        if (const Scene* scene = checkpoint->object().scene(); scene && loader && scene == loader->scene())
            names.push_back(checkpoint->name());
    return names;
}

double ResidentMiB()
{
    long pages = 0, resident = 0;
    // The first two fields are the total and resident sizes in pages: 25,600 resident pages of
    // 4,096 bytes give 100 MiB. If the read fails, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}
