#include "engine/Modules.h"

namespace qel {

void InstallPhysics(Engine&) {}

}
