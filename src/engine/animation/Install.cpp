#include "engine/Modules.h"

namespace qel {

void InstallAnimation(Engine&) {}

}
