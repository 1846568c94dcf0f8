#pragma once

namespace qel {

struct Options;

/// Starts the game and steps it until it ends. Gives the code to exit with, or throws if the game cannot start.
int RunGame(const Options& options);

}
