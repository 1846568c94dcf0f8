/*
 * Owns the services of one run and drives them through each frame. The constructor adds them in
 * order of dependence, Step raises the phases and runs the object hooks between them, and Quit
 * takes the scenes down while the services still exist. The services then end in reverse order.
 */
#include "engine/Engine.h"

#include "engine/Modules.h"
#include "engine/data/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Failures.h"
#include "engine/system/PerRun.h"
#include "engine/system/Random.h"

#include <chrono>

namespace qel {
namespace {

class Stopwatch {
public:
    /// The seconds since the last lap.
    float Lap()
    {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<float>(now - std::exchange(_start, now)).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}

// The base data is used only if it is set, the file is missing from the data and the base has it.
// If neither has it, the path in the data is returned, so the result need not exist.
std::filesystem::path Engine::StreamingAsset(const std::filesystem::path& relative) const
{
    std::filesystem::path file = streamingAssetsDir() / relative;
    if (const std::filesystem::path base = _options.baseDataDir / "streaming" / relative;
        !_options.baseDataDir.empty() && !exists(file) && exists(base))
        file = base;
    return file;
}

Engine::Engine(EngineOptions options) : _options(std::move(options))
{
    // Absolute and without a final slash, so that it has a parent.
    _options.dataDir = (std::filesystem::current_path() / _options.dataDir / "").lexically_normal().parent_path();

    AddService<Failures>();
    AddService<Log>(_options.logAlwaysOn);
    AddService<Time>();
    AddService<Random>(_options.seed);
    InstallData(*this);
    AddService<World>();
    AddService<Routines>();
    AddService<Scenes>(_options.waitsForBackgroundWork());

    InstallXr(*this);
    InstallPhysics(*this);
    InstallNavigation(*this);
    InstallSound(*this);
    InstallTimeline(*this);
    InstallAnimation(*this);
    InstallParticles(*this);
    InstallVideo(*this);
    InstallUi(*this);
    InstallRender(*this);
}

Engine::~Engine()
{
    // The scenes must go before the members do, since the last hooks of objects may still use
    // services.
    Quit();
}

Engine::Services::~Services()
{
    // Variables and assets may hold what belongs to a service, so they go first.
    PerRunBase::EndRun();
    if (Assets* assets = Assets::Find())
        assets->Clear();
    // Popped one by one from the back, because a vector does not promise to destroy its elements
    // in reverse.
    while (!owned.empty())
        owned.pop_back();
}

void Engine::Step(float seconds)
{
    Time& time = Time::Get();
    World& world = World::Get();
    Routines& routines = Routines::Get();
    FrameTimings spent;
    Stopwatch watch;

    time.BeginFrame(seconds);
    during(Phase::Input).Raise();
    spent.input = watch.Lap();

    Scenes::Get().Update();
    world.RunFirstFrames();
    spent.logic = watch.Lap();

    // Runs as often as the time gathered calls for, which may be several times in a frame or not
    // at all.
    while (time.BeginPhysicsStep()) {
        world.Run(Hook::PhysicsStep);
        during(Phase::Physics).Raise();
    }
    spent.physics = watch.Lap();

    world.Run(Hook::Frame);
    routines.ResumeDue();
    during(Phase::Animation).Raise();
    world.Run(Hook::LateFrame);
    during(Phase::Simulation).Raise();
    // Objects doomed during the frame go before sound and drawing. The second call below takes
    // those doomed since then.
    world.DestroyDoomed();
    // Logic is spread over three stretches of the frame, so the later laps are added to the first.
    spent.logic += watch.Lap();

    during(Phase::Sound).Raise();
    spent.sound = watch.Lap();

    if (_options.debug)
        world.Run(Hook::DrawDebug);
    during(Phase::Draw).Raise();
    spent.draw = watch.Lap();

    routines.ResumeAtFrameEnd();
    world.DestroyDoomed();
    spent.logic += watch.Lap();
    spent.gpu = Graphics::Get().gpuSeconds();
    _timings = spent;
}

void Engine::Quit()
{
    // The flag is set before anything is raised, so a call from within a `quitting` handler
    // returns at once, as does the one from the destructor.
    if (std::exchange(_hasQuit, true))
        return;
    quitting.Raise();
    Scenes::Get().RemoveAll();
}

}
