#include "engine/Modules.h"

namespace qel {

void InstallParticles(Engine&) {}

}
