/*
 * Connects parsing to running: an exit code from the parser is returned as it is, and an escaping
 * standard exception becomes one line on standard error.
 */
#include "app/Host.h"
#include "app/Options.h"

#include <fmt/core.h>

int main(int argc, char** argv)
try {
    const auto parsed = qel::ParseOptions(argc, argv);
    const auto* options = std::get_if<qel::Options>(&parsed);
    return options ? qel::RunGame(*options) : std::get<int>(parsed);
} catch (const std::exception& error) {
    fmt::print(stderr, "qel: {}\n", error.what());
    return EXIT_FAILURE;
}
