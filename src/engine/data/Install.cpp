#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Assets.h"
#include "engine/data/Project.h"
#include "engine/data/Template.h"
#include "engine/data/Types.h"

namespace qel {

// Sets up the data services in the order in which they depend on one another. Project comes last
// because its constructor loads its document through Assets, and the test for project.json comes
// before it so that the error can name the data folder.
void InstallData(Engine& engine)
{
    engine.AddService<Types>().Add<Template, TextAsset>();

    const EngineOptions& options = engine.options();
    Assets& assets = engine.AddService<Assets>();
    if (!options.baseDataDir.empty())
        assets.Mount(std::make_shared<Folder>(options.baseDataDir));
    assets.Mount(std::make_shared<Folder>(options.dataDir));
    if (!assets.files().Contains("project.json"))
        throw ContentError(options.dataDir.string(), "the game's data is not here: there is no project.json");

    engine.AddService<Project>();
}

}
