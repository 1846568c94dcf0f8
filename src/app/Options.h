#pragma once

#include "engine/Engine.h"

#include <optional>
#include <variant>

namespace qel {

/// What the command line asked for.
struct Options {
    EngineOptions engine;
    std::string level;  ///< Empty starts at the title.
    std::optional<int64_t> frames;
    std::filesystem::path screenshot;  ///< Empty for none.
    bool xr = false;
    bool desktop = false;
};

/// The options to run with or, if help or an error has been printed, the code to exit with.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}
