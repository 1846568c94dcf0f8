#pragma once

#include "engine/system/Failures.h"

#include <algorithm>
#include <vector>

namespace qel {

/// A service's list of the components that it looks after, in the order in which they joined.
/// Members may join and leave while it is walked; one that joins waits for the next walk.
template <class T>
class Roster {
public:
    void Add(T& member)
    {
        Compact();
        _members.push_back(&member);
    }

    void Remove(T& member)
    {
        const auto place = std::find(_members.rbegin(), _members.rend(), &member);
        if (place != _members.rend()) {
            *place = nullptr;
            _hasGaps = true;
        }
    }

    /// Each visit is Guarded.
    template <class Visit>
    void ForEach(const Visit& visit)
    {
        Compact();
        ++_walks;
        for (size_t i = 0, count = _members.size(); i < count; ++i)
            if (T* member = _members[i])
                Guarded(member->handle(), [&] { visit(*member); });
        --_walks;
    }

private:
    /// Closes the gaps unless a walk is under way. Members that come and go between walks take no more room.
    void Compact()
    {
        if (_hasGaps && _walks == 0) {
            std::erase(_members, nullptr);
            _hasGaps = false;
        }
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

}
