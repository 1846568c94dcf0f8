/*
 * Adds the minigame types to the registry that its caller passes in, with one call for each game
 * or group of types. A type that is left out of these lists is not registered here.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/minigames/GridVask.h"
#include "game/minigames/HiddenObjectManager.h"
#include "game/minigames/KZO_Instructions.h"
#include "game/minigames/LockGamePacMan.h"
#include "game/minigames/MinigameController.h"
#include "game/minigames/SimonSaysGame.h"
#include "game/minigames/ThollsGame.h"

namespace qel {

void RegisterMinigames(Types& types)
{
    types.Add<HiddenObjectManager, MinigameController, KZO_Instructions>();
    types.Add<SimonSaysGame, SimonSaysGameCustomHighlight>();
    types.Add<LockGamePacMan>();
    types.Add<GridVask, ColliderMessage, cubePuzzleA, cubePuzzleB, cubePuzzleC, cubePuzzleD>();
    types.Add<ThollsGame>();
}

}
