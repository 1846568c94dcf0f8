#include "game/Folders.h"

namespace qel {

void RegisterAudio(Types&) {}

}
