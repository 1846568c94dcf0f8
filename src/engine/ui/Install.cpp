#include "engine/Modules.h"

namespace qel {

void InstallUi(Engine&) {}

}
