#include "game/Game.h"

#include "toolkit/Toolkit.h"

namespace qel {

void InstallGame(Engine& engine)
{
    InstallToolkit(engine);
}

}
