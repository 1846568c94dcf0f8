#pragma once

#include "engine/Engine.h"
#include "engine/system/FunctionRef.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qel {

/// The shipped game, started headless as the program starts it, with a save folder of its own.
class ShippedGame {
public:
    /// The levels of the road, the title first.
    static constexpr std::string_view kLevels[] = {"Frontend", "Harbour", "Pumphouse", "Foundry", "Vault"};

    /// Returns once the title can be seen. Paced as played, loads and saves take their own time on their threads.
    ShippedGame(std::string_view name, bool pacedAsPlayed);
    ~ShippedGame();

    /// What a step kept the main thread for, in milliseconds: on the clock and in its own work.
    struct Cost {
        double wall = 0;
        double thread = 0;
    };

    /// Steps one frame, and then calls `watch` if there is one.
    void Step();
    std::function<void(Cost)> watch;

    /// Throws if it has not happened within so many seconds of game time.
    void StepUntil(FunctionRef<bool()> happened, std::string_view what, float seconds = 60);

    /// No level is on its way, a checkpoint has placed the player and the view is clear.
    static bool HasArrived();
    static bool IsBlack();

    /// Jumps there with saving, as a checkpoint that is reached does, and steps until the player can see and the save
    /// is written.
    void Travel(std::string_view level, std::string_view checkpoint = "Start");

    /// The checkpoints of the level that is loaded, as its scene lists them.
    static std::vector<std::string> Checkpoints();

private:
    std::filesystem::path _folder;
    Engine _engine;
    std::chrono::steady_clock::time_point _nextFrame;
};

/// What the process holds in memory now, in MiB.
double ResidentMiB();

}
