#include "game/Folders.h"

namespace qel {

void RegisterEffects(Types&) {}

}
