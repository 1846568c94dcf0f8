/*
 * Builds the scene text for one statue: its path, two cube poses and the place where the player
 * dies, all named under the statue so that two of them can share a scene.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace qel {

/// Six points from 8 m ahead of the player to 1 m ahead, with two poses, the second only at the first point.
inline std::string StatueScene(std::string_view settings, std::string_view name = "Statue")
{
    std::string points;
    // Each point is 1.4 m nearer than the last, from z = 8 down to 8 - 1.4 * 5 = 1. The entries
    // begin with a comma because they follow Death among the children.
    for (int i = 0; i < 6; ++i)
        points += fmt::format(R"(,{{ "name": "{}", "position": [0, 0, {}], "rotation": [0, 180, 0],
                                    "components": {{ "OstrelThollPoint": {{ {} }} }} }})",
                              i, 8 - 1.4f * i, i == 0 ? R"("_thollModelIndexList": [0, 1])" : "");
    return fmt::format(R"({{ "name": "{0}", "components": {{ "OstrelTholl": {{
                              "_point": ["{0}/0", "{0}/1", "{0}/2", "{0}/3", "{0}/4", "{0}/5"],
                              "_thollModel": ["{0}/Pose 0", "{0}/Pose 1"], "_playerDeathPoint": "{0}/Death",
                              {1} }} }},
                          "children": [
                              {{ "name": "Pose 0", "components": {{ "MeshRenderer": {{ "mesh": "common/meshes/Cube" }} }} }},
                              {{ "name": "Pose 1", "components": {{ "MeshRenderer": {{ "mesh": "common/meshes/Cube" }} }} }},
                              {{ "name": "Death", "position": [2, 0, -1] }} {2} ] }})",
                       name, settings, points);
}

}
