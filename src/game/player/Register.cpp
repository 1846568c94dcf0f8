#include "game/Folders.h"

namespace qel {

void RegisterPlayer(Types&) {}

}
