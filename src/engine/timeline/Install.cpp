#include "engine/Modules.h"

namespace qel {

void InstallTimeline(Engine&) {}

}
