#include "engine/Modules.h"
#include "engine/data/Types.h"
#include "engine/render/Mesh.h"

namespace qel {

void InstallRender(Engine&)
{
    Types::Get().Add<Mesh>();
}

}
