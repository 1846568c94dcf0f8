/*
 * Runs one Cooker over the content folder that the command line names and prints the faults to
 * stderr, one to a line. A run succeeds only if it finds none, and a std::exception thrown on the
 * way also ends in failure.
 */
#include "cook/Cooker.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
try {
    std::filesystem::path content, game, work;
    CLI::App app("Checks the content and turns it into the shipped data.", "qel-cook");
    app.add_option("content", content, "The folder to cook")->required()->check(CLI::ExistingDirectory);
    app.add_option("game", game, "The folder to put data/ and the level bundles in")->required();
    app.add_option("--work-dir", work, "Where to stage the files and keep the media")->required();
    bool listUnused = false;
    app.add_flag("--unused", listUnused, "Then list the components and assets that no content names");
    // Leaves main early on a bad argument, or on --help with status 0.
    CLI11_PARSE(app, argc, argv);

    qel::Cooker cooker(content, game, work);
    // Being a set, the faults print in sorted order and without repeats.
    const std::set<std::string> faults = cooker.Run();
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    if (listUnused && faults.empty())
        for (const std::string& type : cooker.unused())
            fmt::print("{}\n", type);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "qel-cook: {}\n", error.what());
    return EXIT_FAILURE;
}
