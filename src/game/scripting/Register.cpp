#include "game/Folders.h"

namespace qel {

void RegisterScripting(Types&) {}

}
