/*
 * Gives each Tracked thing a slot, and chains the free slots through nextFree for reuse.
 */
#include "engine/system/Tracked.h"

#include "engine/system/Text.h"

namespace qel {

Tracked::Tracked() : _handle{_firstFree, ++_lastGeneration}
{
    // With none free, _firstFree is the index that push_back fills, which the handle already
    // names.
    if (_firstFree == _slots.size())
        _slots.push_back({.nextFree = _firstFree + 1});
    _firstFree = _slots[_handle.slot].nextFree;
    _slots[_handle.slot] = {this, _handle.generation};
}

Tracked::~Tracked()
{
    // This zeroes the generation, so old handles no longer match.
    _slots[_handle.slot] = {.nextFree = _firstFree};
    _firstFree = _handle.slot;
}

std::string Tracked::DebugName() const
{
    return ClassName(typeid(*this));
}

}
