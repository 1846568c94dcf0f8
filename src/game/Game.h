#pragma once

namespace qel {

class Engine;

/// Registers the types of the game, and of the toolkit under it, with a new engine.
void InstallGame(Engine& engine);

}
