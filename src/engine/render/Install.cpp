#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace qel {

void InstallRender(Engine& engine)
{
    Types::Get().Add<Mesh>();
    engine.AddService<Graphics>();
}

}
