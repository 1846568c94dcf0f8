#pragma once

#include "engine/data/Describe.h"
#include "engine/system/Service.h"

namespace qel {

/// What holds for the whole game, from "project.json" at the top of the content.
class Project : public Service<Project> {
public:
    static void Describe(TypeBuilder<Project>& type);

    Project();

    std::vector<std::string>
        scenes;  ///< The paths of the built-in scenes, by build index. The game starts in the first.
    std::vector<std::string> bundles;  ///< The folders that ship as bundles, each holding a scene of its own name.
    std::map<std::string, int, std::less<>> layers;
    std::vector<std::string> tags;
};

}
