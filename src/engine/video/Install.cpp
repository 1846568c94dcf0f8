#include "engine/Modules.h"

namespace qel {

void InstallVideo(Engine&) {}

}
