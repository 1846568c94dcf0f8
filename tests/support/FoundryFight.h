#pragma once

#include "support/ScriptedPlayer.h"

namespace qel {

/// The Foundry's fight as a player wins it: takes the blaster from its rack in the arena and, from behind the first
/// mould, shoots the nearest enemy that stands until none does, ducking whenever the blaster overheats. Gives how often
/// it ducked, and fails the test if it cannot reach the mould or enemies still stand after 500 shots.
void WinTheFoundryFight(const ScriptedPlayer& player, int& ducks);

}
