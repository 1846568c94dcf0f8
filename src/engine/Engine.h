#pragma once

#include "engine/system/Event.h"
#include "engine/system/FrameTimings.h"
#include "engine/system/Service.h"

#include <filesystem>

namespace qel {

struct EngineOptions {
    std::filesystem::path dataDir;      ///< The cooked content. The level bundles lie in its parent.
    std::filesystem::path baseDataDir;  ///< If set, where a file is read from when `dataDir` lacks it.
    std::filesystem::path saveDir;
    uint64_t seed = 0;

    /// No window, headset or sound device, and background work is waited for at fixed points.
    bool headless = true;
    /// Headless all the same, but loads and saves are left to their threads and frame budgets as in a played game,
    /// for measuring how the game paces them. Such a run cannot be repeated exactly.
    bool pacedAsPlayed = false;
    bool logAlwaysOn = false;
    bool debug = false;

    /// For the cooker: run the Check of everything that is read.
    bool checkContent = false;

    /// Whether background work is waited for at fixed points, so that a run can be repeated.
    bool waitsForBackgroundWork() const { return headless && !pacedAsPlayed; }
};

/// The points of a frame at which services do their work.
enum class Phase {
    Input,       ///< First of all.
    Physics,     ///< In each physics step, after its hooks.
    Animation,   ///< After the frame hooks and routines, before the late hooks.
    Simulation,  ///< After the late hooks, when everything is where it will be drawn.
    Sound,
    Draw,
};

/// One run of the game. Only one is alive at a time, and it leaves nothing behind for the next.
class Engine : public Service<Engine> {
public:
    /// Starts every service, with no scene loaded. Throws a std::runtime_error that says why if it cannot.
    explicit Engine(EngineOptions options);
    ~Engine() override;

    const EngineOptions& options() const { return _options; }
    std::filesystem::path bundleDir() const { return _options.dataDir.parent_path(); }
    std::filesystem::path streamingAssetsDir() const { return _options.dataDir / "streaming"; }

    /// A file of the streaming assets, from the data or else from the base data, as other files are read.
    std::filesystem::path StreamingAsset(const std::filesystem::path& relative) const;

    /// Runs one frame, of at most Time::kLongestFrame.
    void Step(float seconds);
    const FrameTimings& lastFrameTimings() const { return _timings; }

    /// Asks the host loop to stop after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool isQuitRequested() const { return _quitRequested; }

    /// Raises `quitting` and destroys every object, with its last hooks. The destructor does so if nobody else has.
    void Quit();

    /// Services end in the reverse order.
    template <class T, class... Args>
    T& AddService(Args&&... args)
    {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(*_services.owned.emplace_back(std::move(service)));
    }

    Event<>& during(Phase phase) { return _phases[int(phase)]; }

    /// Raised while all objects still exist.
    Event<> quitting;

private:
    struct Services {
        ~Services();
        std::vector<std::unique_ptr<ServiceBase>> owned;
    };

    EngineOptions _options;
    std::array<Event<>, 6> _phases;
    FrameTimings _timings;
    bool _quitRequested = false;
    bool _hasQuit = false;
    Services _services;
};

}
