#pragma once

#include "engine/system/FunctionRef.h"

namespace qel {

/// How often `work` called operator new on this thread.
int CountAllocations(FunctionRef<void()> work);

}
