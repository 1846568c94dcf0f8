/*
 * Keeps the enabled agents in hashed square cells of the floor plan and steps them in turn.
 * Navigation::Update places all of them before the first one moves, so that the widest radius and
 * the bins are current, then steps each and places it again, so that later agents find it where it
 * now stands. Near returns a view of a buffer that its next call overwrites.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

/// Room in each bin for a crowd. A bigger one makes its bin grow, once.
constexpr size_t kCrowd = 16;

/// Room for rounding at the edge of a search.
constexpr float kSlack = 0.1f;

/// Far enough out to hold any floor, and near enough that no cell's number overflows.
constexpr float kFarthest = 1e9f;

bool IsOnThePlan(Vec3 point)
{
    // A comparison with NaN is false, so NaN counts as off the plan, just as infinity does.
    return std::abs(point.x) < kFarthest && std::abs(point.z) < kFarthest;
}

int64_t CellAt(float at, float cellSize)
{
    // Rounding down keeps cells even across zero: -2 / 4 gives cell -1, where a bare cast would
    // merge it into cell 0.
    return int64_t(std::floor(at / cellSize));
}

size_t Bin(int64_t x, int64_t z, size_t bins)
{
    return size_t(uint64_t(x) * 73856093u ^ uint64_t(z) * 19349663u) % bins;
}

}

AgentGrid::AgentGrid()
{
    for (std::vector<Entry>& bin : _bins)
        bin.reserve(kCrowd);
    _searched.reserve(kBins + 1);
    _found.reserve(kCrowd * 9);
}

size_t AgentGrid::BinOf(Vec3 point)
{
    if (!IsOnThePlan(point))
        return kLost;
    return Bin(CellAt(point.x, kCellSize), CellAt(point.z, kCellSize), kBins);
}

void AgentGrid::Place(NavAgent& agent)
{
    _widest = std::max(_widest, agent.radius);
    const size_t bin = BinOf(agent.transform().position());
    if (agent._isPlaced && agent._bin == bin)
        return;
    Remove(agent);
    _bins[bin].push_back({agent._joined, &agent});
    agent._bin = bin;
    agent._isPlaced = true;
}

void AgentGrid::Remove(NavAgent& agent)
{
    if (std::exchange(agent._isPlaced, false))
        std::erase_if(_bins[agent._bin], [&](const Entry& entry) { return entry.agent == &agent; });
}

std::span<const AgentGrid::Entry> AgentGrid::Near(Vec3 point, float reach)
{
    _searched.assign({kLost});
    reach += kSlack;
    // These bounds come before the casts to whole numbers, which a huge or infinite reach would
    // overflow.
    const bool isNarrow = IsOnThePlan(point) && reach < kCellSize * kBins;
    const int64_t firstX = isNarrow ? CellAt(point.x - reach, kCellSize) : 0;
    const int64_t firstZ = isNarrow ? CellAt(point.z - reach, kCellSize) : 0;
    const int64_t lastX = isNarrow ? CellAt(point.x + reach, kCellSize) : 0;
    const int64_t lastZ = isNarrow ? CellAt(point.z + reach, kCellSize) : 0;
    // A reach of 5.9 around 0 grows to 6 and spans cells -2 to 1 on both axes, 16 in all. Once
    // there are more cells than bins, going through the bins themselves is less work.
    if (isNarrow && (lastX - firstX + 1) * (lastZ - firstZ + 1) <= int64_t(kBins)) {
        for (int64_t x = firstX; x <= lastX; ++x)
            for (int64_t z = firstZ; z <= lastZ; ++z)
                if (const size_t bin = Bin(x, z, kBins); std::ranges::find(_searched, bin) == _searched.end())
                    _searched.push_back(bin);
    } else {
        for (size_t bin = 0; bin < kBins; ++bin)
            _searched.push_back(bin);
    }

    _found.clear();
    for (const size_t bin : _searched)
        _found.insert(_found.end(), _bins[bin].begin(), _bins[bin].end());
    // Entries come out bin by bin, so sorting is what restores the order of joining.
    std::ranges::sort(_found, {}, &Entry::joined);
    return _found;
}

void Navigation::Update()
{
    grid.Reset();
    agents.ForEach([this](NavAgent& agent) { grid.Place(agent); });
    agents.ForEach([this](NavAgent& agent) {
        agent.Update();
        grid.Place(agent);
    });
}

}
