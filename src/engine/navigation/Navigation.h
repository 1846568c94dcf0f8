#pragma once

#include "engine/math/Vector.h"
#include "engine/system/Roster.h"
#include "engine/system/Service.h"

#include <array>
#include <span>
#include <vector>

namespace qel {

class NavAgent;
class NavSurface;

/// The enabled agents by where they stand on the floor plan, so that each finds those near it without asking all the
/// others. An agent is placed again whenever it may have moved: at the start of the walk and after its own step.
class AgentGrid {
public:
    /// With room for a crowd in every bin, so that walking about allocates nothing.
    AgentGrid();

    void Place(NavAgent& agent);
    void Remove(NavAgent& agent);

    struct Entry {
        uint64_t joined;  ///< Its place in the order in which the agents joined, kept here to sort by.
        NavAgent* agent;
    };

    /// Every agent that stands within `reach` of `point` on the floor plan, and perhaps a few more, in the order in
    /// which they joined the navigation.
    std::span<const Entry> Near(Vec3 point, float reach);

    /// The largest radius of the agents placed since the last call of Reset.
    float widest() const { return _widest; }
    void Reset() { _widest = 0; }

private:
    static constexpr float kCellSize = 4;

    /// Cells far apart share a bin, which only makes a search find a few more. The bin of a place that is not finite
    /// holds the lost, whom every search finds.
    static constexpr size_t kBins = 512;
    static constexpr size_t kLost = kBins;
    static size_t BinOf(Vec3 point);

    std::array<std::vector<Entry>, kBins + 1> _bins;
    std::vector<size_t> _searched;
    std::vector<Entry> _found;
    float _widest = 0;
};

/// The surfaces and agents that are enabled. Only they talk to it.
class Navigation : public Service<Navigation> {
public:
    /// Moves the agents, each after the late hooks, in the order in which they joined.
    void Update();

    Roster<NavSurface> surfaces;
    Roster<NavAgent> agents;
    AgentGrid grid;
    uint64_t joined = 0;  ///< Agents that have joined so far.
};

}
