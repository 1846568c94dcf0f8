#include "game/Folders.h"

namespace qel {

void RegisterDebug(Types&) {}

}
