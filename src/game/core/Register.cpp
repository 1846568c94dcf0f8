#include "game/Folders.h"

namespace qel {

void RegisterCore(Types&) {}

}
