/*
 * Loads the project's settings through Assets when the service is constructed, so Assets must
 * exist by then. Bad settings throw from the constructor.
 */
#include "engine/data/Project.h"

#include "engine/data/Assets.h"
#include "engine/scene/Layers.h"

namespace qel {

void Project::Describe(TypeBuilder<Project>& type)
{
    type.Field("scenes", &Project::scenes)
        .Field("bundles", &Project::bundles)
        .Field("layers", &Project::layers)
        .Field("tags", &Project::tags);
}

Project::Project() : layers{{"Default", kDefaultLayer}, {"Ignore Raycast", kIgnoreRaycastLayer}}
{
    const auto document = Assets::Get().Document("project", "Project");
    Reader().ReadFields(*document, TypeOf<Project>(), this, "type");

    if (scenes.empty())
        document->Fail("\"scenes\" must list the scene that the game starts in");
    std::set<int> taken;
    // A number must be in range and new to `taken`: if two layers both have 5, the second insert
    // fails and the error is raised.
    for (const auto& [name, layer] : layers)
        if (layer < 0 || layer >= kLayerCount || !taken.insert(layer).second)
            document->Find("layers")->Fail("the layer \"" + name + "\" needs a number of its own, from 0 to 31");
}

}
