#pragma once

namespace qel {

class Engine;

/// Registers the toolkit's types with a new engine.
void InstallToolkit(Engine& engine);

}
