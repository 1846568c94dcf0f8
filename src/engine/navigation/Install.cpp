#include "engine/Modules.h"

namespace qel {

void InstallNavigation(Engine&) {}

}
