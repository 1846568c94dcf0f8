#include "engine/Modules.h"

namespace qel {

void InstallSound(Engine&) {}

}
