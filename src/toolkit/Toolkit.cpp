#include "toolkit/Toolkit.h"

namespace qel {

void InstallToolkit(Engine&) {}

}
