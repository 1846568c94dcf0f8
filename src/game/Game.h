#pragma once

#include <string_view>

namespace qel {

class Engine;

/// Registers the types of the game, and of the toolkit under it, with a new engine.
void InstallGame(Engine& engine);

/// Opens the boot scene. Given a level, built in or a bundle, it opens that and the common scene beside it.
/// Throws a ContentError if it cannot.
void StartGame(std::string_view level = {});

}
