/*
 * Turns the command line into Options, or into an exit code when there is nothing to run. Defaults
 * are set first, CLI11 then overwrites those that are given, and the seed is settled last because
 * its default depends on --headless.
 */
#include "app/Options.h"

#include "engine/system/Platform.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

namespace qel {
namespace {

constexpr int kUsageError = 2;

// Follows the CLI11 convention that an empty string means valid. The count starts at -1 because
// from_chars leaves it alone on empty or overflowing text, so both are refused like "-5"; "12x"
// fails because parsing stops before the end.
std::string RequireCount(const std::string& text)
{
    int64_t count = -1;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, count).ptr == end && count >= 0
               ? ""
               : text + " is not a whole number from 0 up";
}

}

std::variant<Options, int> ParseOptions(int argc, char** argv)
{
    Options options;
    EngineOptions& engine = options.engine;
    // EngineOptions is headless by default, but a game started from the command line is not.
    engine.headless = false;
    engine.dataDir = platform::ProgramFolder() / "data";
    engine.saveDir = platform::UserDataFolder();
    std::optional<uint64_t> seed;

    CLI::App app("Qel, an adventure for two hands and a headset.", "qel");
    app.set_version_flag("--version", "Qel " + platform::ApplicationVersion());
    auto* xr = app.add_flag("--xr", options.xr, "Play in a headset, or fail");
    auto* desktop = app.add_flag("--desktop", options.desktop, "Play in a window, or fail")->excludes(xr);
    app.add_flag("--headless", engine.headless,
                 "No window, headset or sound device: steps of 1/72 s, as fast as they go")
        ->excludes(xr, desktop);
    app.add_option("--level", options.level, "Start in this level")->type_name("NAME");
    app.add_option("--frames", options.frames, "Quit after this many frames")->check(RequireCount)->type_name("N");
    app.add_option("--seed", seed, "Seed all chance with this (headless, the default is 0)")
        ->check(RequireCount)
        ->type_name("N");
    app.add_option("--save-dir", engine.saveDir, "Keep the save here")->type_name("DIR")->capture_default_str();
    app.add_option("--data-dir", engine.dataDir, "Read the game's data from here")->type_name("DIR");
    app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG, both eyes side by side")
        ->type_name("FILE");
    app.add_flag("--log", engine.logAlwaysOn, "Keep the log on, and write it to standard error");
    app.add_flag("--debug", engine.debug, "Show the tools for testing");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message and gives 0 for help and version. Its various error codes all
        // become the one usage error.
        return app.exit(error) == 0 ? 0 : kUsageError;
    }
    engine.seed = seed.value_or(engine.headless ? 0 : std::random_device()());
    return options;
}

}
