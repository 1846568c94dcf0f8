/*
 * Measures frames of the whole game with many patrolling agents in one generated scene. Yard
 * writes the scene as JSON, and StealthAgents saves it in a temporary data folder with the shipped
 * data as its base, loads it and leaves the timing to MeasureFrames.
 */
#include "benchmarks/Frames.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"

#include <fmt/format.h>

#include <fstream>

namespace qel {
namespace {

/// Loaders walking their rounds in a yard of 60 m by 60 m, all near enough to the player to look for it, and every
/// tenth one seeing it and giving chase. The sound effects are there, as they are beside every level.
std::string Yard(int agents)
{
    std::string objects = R"(
        { "name": "Ground", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [60, 1, 60] }, "NavSurface": {} } },
        { "name": "Sound effects", "template": "common/audio/SoundEffects" },
        { "name": "Player", "position": [0, 1.6, 0],
          "components": { "HealthBar": { "_isPlayer": true, "_initialHitPoints": 5, "_fullHitPoints": 5, "_playerAIDistance": 100 },
                          "StealthObject": { "_objectType": "Enemy", "_attractingAttention": true, "_isPlayer": true } } })";
    for (int i = 0; i < agents; ++i) {
        // Ten to a row, five metres apart: agent 23 is in row 2, column 3, at x = -7.5, z = -12.5.
        // A hundred span -22.5 to 22.5 both ways; from agent 110 on, z would be 32.5 and off the
        // ground, which ends at 30.
        const int row = i / 10, column = i % 10;
        const float x = float(column) * 5 - 22.5f, z = float(row) * 5 - 22.5f;
        const float yaw = column == 0 ? 0 : 90;
        // Doubled braces come out as single ones. The leading comma is right for the first agent
        // too, since the player stands before it. The number in each name ties a loader to its own
        // round and eye.
        objects += fmt::format(R"(,
        {{ "name": "Round {0}", "components": {{ "StealthPatrolPath": {{ "_type": "PingPong", "_point": ["Round {0}/A", "Round {0}/B"] }} }},
          "children": [{{ "name": "A", "position": [{1}, 0, {2}], "components": {{ "StealthPatrolPoint": {{ "_pauseTime": 1 }} }} }},
                       {{ "name": "B", "position": [{3}, 0, {2}], "components": {{ "StealthPatrolPoint": {{ "_pauseTime": 1 }} }} }}] }},
        {{ "name": "Loader {0}", "position": [{1}, 0, {2}], "rotation": [0, {4}, 0],
          "components": {{ "NavAgent": {{ "radius": 0.4 }},
                          "StealthAgent": {{ "_patrolPath": "Round {0}", "_stealthSense": "Loader {0}/Eye" }} }},
          "children": [{{ "name": "Eye", "position": [0, 1.5, 0],
              "components": {{ "StealthSense": {{ "_sightRange": 9, "_fovAngle": 40, "_agentRoot": "Loader {0}" }} }} }}] }})",
                               i, x, z, x + 3, yaw);
    }
    return fmt::format(R"({{ "type": "Scene", "objects": [{}] }})", objects);
}

void StealthAgents(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qel-stealth-bench";
    std::filesystem::create_directories(folder / "data/bench");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine starts. Opening it also empties the yard of the run before.
    std::ofstream(folder / "data/bench/Yard.json") << Yard(int(state.range()));

    Engine engine({.dataDir = folder / "data", .baseDataDir = ShippedData().dataDir, .saveDir = folder / "save"});
    InstallGame(engine);
    const std::string scene = "bench/Yard";
    Scenes::Get().LoadNow({&scene, 1});
    MeasureFrames(state, engine);
}

BENCHMARK(StealthAgents)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}
}
