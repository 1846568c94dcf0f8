#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/minigames/GridVask.h"
#include "game/minigames/LockGamePacMan.h"
#include "game/minigames/SimonSaysGame.h"

namespace qel {

void RegisterMinigames(Types& types)
{
    types.Add<SimonSaysGame, SimonSaysGameCustomHighlight>();
    types.Add<LockGamePacMan>();
    types.Add<GridVask, ColliderMessage, cubePuzzleA, cubePuzzleB, cubePuzzleC, cubePuzzleD>();
}

}
