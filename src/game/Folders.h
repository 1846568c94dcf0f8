#pragma once

// Each folder of the game lists the types that content can name in its own Register.cpp.

namespace qel {

class Types;

void RegisterAudio(Types& types);
void RegisterCore(Types& types);
void RegisterDebug(Types& types);
void RegisterEffects(Types& types);
void RegisterEnemies(Types& types);
void RegisterInteraction(Types& types);
void RegisterMinigames(Types& types);
void RegisterPlayer(Types& types);
void RegisterScripting(Types& types);
// RegisterScripting calls these two, each in a file of its own to keep a rebuild short.
void RegisterPresentationClips(Types& types);
void RegisterStateClips(Types& types);
void RegisterText(Types& types);

}
