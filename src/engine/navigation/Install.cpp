/*
 * Registers the navigation types, then creates the Navigation service and has it updated in the
 * simulation phase of the engine.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"

namespace qel {

void InstallNavigation(Engine& engine)
{
    Types::Get().Add<NavMesh, NavSurface, NavAgent>();

    Navigation& navigation = engine.AddService<Navigation>();
    engine.during(Phase::Simulation).Add([&navigation] { navigation.Update(); });
}

}
