#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace qel {

/// Gives the objects of a type their memory from blocks of their own, side by side in the order of their making.
///
/// A step walks every awake body and the fixtures on it. Allocated one by one, each lies among its object's other
/// parts and costs a miss of the cache; here they are packed as in an array.
template <class T, size_t kPerBlock = 256>
class Pooled {
public:
    static void* operator new(size_t size)
    {
        if (size != sizeof(T))
            return ::operator new(size);
        return Store().Take();
    }

    static void operator delete(void* memory, size_t size)
    {
        if (size != sizeof(T))
            return ::operator delete(memory);
        Store().Give(memory);
    }

private:
    union Slot {
        Slot* next;
        alignas(T) std::byte bytes[sizeof(T)];
    };

    class Blocks {
    public:
        void* Take()
        {
            const std::scoped_lock lock(_mutex);
            if (!_free) {
                _blocks.push_back(std::make_unique<Slot[]>(kPerBlock));
                Slot* block = _blocks.back().get();
                for (size_t i = kPerBlock; i-- > 0;)
                    block[i].next = std::exchange(_free, &block[i]);
            }
            return std::exchange(_free, _free->next);
        }

        void Give(void* memory)
        {
            const std::scoped_lock lock(_mutex);
            auto* slot = static_cast<Slot*>(memory);
            slot->next = std::exchange(_free, slot);
        }

    private:
        std::mutex _mutex;
        std::vector<std::unique_ptr<Slot[]>> _blocks;
        Slot* _free = nullptr;
    };

    static Blocks& Store()
    {
        static auto* const blocks = new Blocks;  // Outlives whatever static object still holds one.
        return *blocks;
    }
};

}
