#pragma once

#include <string_view>

namespace qel {

/// The least that loads a level and jumps to its checkpoints. It opens the level "Dock".
inline constexpr std::string_view kBareCommonScene = R"({ "type": "Scene", "objects": [
    { "name": "PlayArea", "children": [{ "name": "Head" }, { "name": "Left" }, { "name": "Right" }],
      "components": { "PlayerRig": { "playArea": ".", "headset": "./Head",
                                     "left": { "controller": "./Left" }, "right": { "controller": "./Right" } } } },
    { "components": { "BundledSceneLoader": {} } },
    { "components": { "GameState": {}, "LoadGameScene": { "_sceneName": "Dock" } } }] })";

}
