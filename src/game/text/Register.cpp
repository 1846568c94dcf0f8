#include "game/Folders.h"

namespace qel {

void RegisterText(Types&) {}

}
