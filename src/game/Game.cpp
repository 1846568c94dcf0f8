#include "game/Game.h"

#include "engine/data/Types.h"
#include "game/Folders.h"
#include "toolkit/Toolkit.h"

namespace qel {

void InstallGame(Engine& engine)
{
    InstallToolkit(engine);

    Types& types = Types::Get();
    RegisterAudio(types);
    RegisterCore(types);
    RegisterDebug(types);
    RegisterEffects(types);
    RegisterPlayer(types);
    RegisterScripting(types);
    RegisterText(types);
}

}
