/*
 * Runs the game from parsed options to an exit code. RunGame picks what shows the frames: nothing
 * when headless, else the station that OpenStation finds, else an off-screen run that leaves a
 * picture. All three end in Run, which builds the engine, installs the game and steps it until a
 * signal, a quit request or the frame limit ends the loop. Exceptions that stop the start leave
 * through RunGame, while those counted in Failures only affect the report and the exit code.
 */
#include "app/Host.h"

#include "app/Options.h"
#include "engine/data/FileSource.h"
#include "engine/render/Graphics.h"
#include "engine/system/Failures.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/xr/Rig.h"
#include "engine/xr/Station.h"
#include "game/Game.h"

#include <atomic>
#include <chrono>
#include <csignal>

namespace qel {
namespace {

/// Time enough for the start-up scenes to load and fade in.
constexpr int64_t kFramesToFirstScreen = 10 * 72;

// Written by the signal handler and read by the loop in Run, hence atomic. It is never reset, so a
// signal during start-up ends the loop before its first step.
std::atomic<bool> interrupted;

void QuitOnSignals()
{
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = true; };
    // A system call that a signal cuts short is resumed, where it could otherwise fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

/// Measures out the frames. Whatever shows them sets their pace.
class FrameClock {
public:
    float NextStep()
    {
        const auto now = std::chrono::steady_clock::now();
        // After a long stall the step is cut to the longest frame and the rest of the time is
        // dropped, so the game falls behind the wall clock and does not leap.
        return std::min(std::chrono::duration<float>(now - std::exchange(_last, now)).count(), Time::kLongestFrame);
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

/// The headset if there is one, else the window, else null. Throws if the player insisted on one that is not there.
std::shared_ptr<Station> OpenStation(const Options& options)
{
    const struct {
        const char* name;
        bool insisted;
        std::shared_ptr<Station> (*open)();
    } choices[] = {{"headset", options.xr, Station::OpenHeadset}, {"window", options.desktop, Station::OpenDesktop}};

    for (const auto& [name, insisted, open] : choices) {
        // Once the player insists on one choice, the other is not even tried. With --xr a missing
        // headset throws; with neither flag it is reported and the window comes next.
        if (!insisted && (options.xr || options.desktop))
            continue;
        try {
            return open();
        } catch (const std::runtime_error& error) {
            const std::string problem = fmt::format("no {}: {}", name, error.what());
            if (insisted)
                throw std::runtime_error(problem);
            fmt::print(stderr, "qel: {}\n", problem);
        }
    }
    return nullptr;
}

int Run(const Options& options, const std::shared_ptr<Station>& station)
{
    // The engine comes first because Rig and Graphics are reached through the services it starts.
    Engine engine(options.engine);
    if (station) {
        Rig::Get().SetDriver(station);
        Graphics::Get().SetDisplay(station);
    }
    InstallGame(engine);
    Log::Get().written.Add([verbose = options.engine.logAlwaysOn](const LogLine& line) {
        if (verbose || line.level == LogLevel::Error)
            fmt::print(stderr, "{}\n", Log::ToText(line));
    });
    Log::Info("Started with the seed {0}", options.engine.seed);
    StartGame(options.level);

    const bool headless = engine.options().headless;
    FrameClock clock;
    // An empty `options.frames` equals no frame number, so without a limit only a signal or a quit
    // request ends the loop. Headless steps have a fixed length and do not depend on the speed of
    // the machine.
    while (!interrupted && !engine.isQuitRequested() && Time::frame() != options.frames)
        engine.Step(headless ? Time::kPhysicsStep : clock.NextStep());
    // The picture has to be taken before Quit, which destroys the objects in it.
    if (!options.screenshot.empty())
        WriteFile(options.screenshot, Graphics::Get().Capture().EncodePng());
    engine.Quit();

    const Failures& failures = Failures::Get();
    if (failures.count() > 0)
        fmt::print(stderr, "qel: {} exception(s) during the run. The first: {}\n", failures.count(), failures.first());
    // Only a headless run turns counted exceptions into a failing exit code. A played game reports
    // them and still exits with success.
    return headless && failures.count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

/// For a machine on which the game cannot be played: a picture shows that it runs.
int ShowFirstScreen(Options options)
{
    fmt::print(stderr, "qel: there is neither a headset nor a display, so the game runs off screen\n");
    options.engine.headless = true;
    options.frames = options.frames.value_or(kFramesToFirstScreen);
    if (options.screenshot.empty()) {
        std::filesystem::create_directories(options.engine.saveDir);
        options.screenshot = options.engine.saveDir / "first-screen.png";
    }
    const int exitCode = Run(options, nullptr);
    fmt::print("The first screen is in {}\n", std::filesystem::absolute(options.screenshot).string());
    return exitCode;
}

}

int RunGame(const Options& options)
{
    QuitOnSignals();
    if (options.engine.headless)
        return Run(options, nullptr);
    const std::shared_ptr<Station> station = OpenStation(options);
    return station ? Run(options, station) : ShowFirstScreen(options);
}

}
