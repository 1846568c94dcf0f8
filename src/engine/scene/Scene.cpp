/*
 * Gives a scene's place in the project's list, matching the path exactly, case included.
 */
#include "engine/scene/Scene.h"

#include "engine/data/Project.h"

namespace qel {

int Scene::buildIndex() const
{
    const std::vector<std::string>& builtIn = Project::Get().scenes;
    const auto found = std::ranges::find(builtIn, _path);
    return found != builtIn.end() ? int(found - builtIn.begin()) : -1;
}

}
