#include "engine/Modules.h"

namespace qel {

void InstallXr(Engine&) {}

}
