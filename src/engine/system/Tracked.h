#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class Tracked;

/// Names a Tracked thing without keeping it alive.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  ///< Zero for none. Never used twice, and grows in order of creation.

    /// Null once the thing is gone.
    Tracked* get() const;
    bool operator==(const Handle&) const = default;
};

/// The base of whatever a Ref can point to or an Event handler can belong to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle handle() const { return _handle; }

    /// How the log refers to it.
    virtual std::string DebugName() const;

private:
    friend Handle;

    struct Slot {
        Tracked* occupant = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    // These belong to the process, so that a handle left over from one engine reads as empty in the next.
    static inline std::vector<Slot> _slots;
    static inline uint32_t _firstFree = 0;  ///< `_slots.size()` when there is none.
    static inline uint32_t _lastGeneration = 0;

    Handle _handle;
};

inline Tracked* Handle::get() const
{
    return generation != 0 && Tracked::_slots[slot].generation == generation ? Tracked::_slots[slot].occupant : nullptr;
}

}
