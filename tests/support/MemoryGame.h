#pragma once

#include "support/ScriptedPlayer.h"

#include <vector>

namespace qel {

/// The Pumphouse's memory game as a player sees it: which of its four switches, 0 to 3, each glowing highlight stands
/// over, in the order that they come on, until none has shone for a while. It watches frame by frame.
std::vector<int> WatchMemorySequence(const ScriptedPlayer& player);

/// The lever of a switch, 0 to 3.
Transform& MemoryLever(int index);

}
