#include "app/Host.h"

#include "app/Options.h"
#include "engine/data/FileSource.h"
#include "engine/data/Project.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Failures.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "game/Game.h"

#include <atomic>
#include <chrono>
#include <csignal>

namespace qel {
namespace {

std::atomic<bool> interrupted;

void QuitOnSignals()
{
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = true; };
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
        return std::min(std::chrono::duration<float>(now - std::exchange(_last, now)).count(), Time::kLongestFrame);
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}

int RunGame(const Options& options)
{
    QuitOnSignals();

    Engine engine(options.engine);
    InstallGame(engine);
    Log::Get().written.Add([verbose = options.engine.logAlwaysOn](const LogLine& line) {
        if (verbose || line.level == LogLevel::Error)
            fmt::print(stderr, "{}\n", Log::ToText(line));
    });
    Log::Info("Started with the seed {0}", options.engine.seed);
    Scenes::Get().LoadNow(std::span(Project::Get().scenes).first(1));

    const bool headless = engine.options().headless;
    FrameClock clock;
    while (!interrupted && !engine.isQuitRequested() && Time::frame() != options.frames)
        engine.Step(headless ? Time::kPhysicsStep : clock.NextStep());
    if (!options.screenshot.empty())
        WriteFile(options.screenshot, Graphics::Get().Capture().EncodePng());
    engine.Quit();

    const Failures& failures = Failures::Get();
    if (failures.count() > 0)
        fmt::print(stderr, "qel: {} exception(s) during the run. The first: {}\n", failures.count(), failures.first());
    return headless && failures.count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}
