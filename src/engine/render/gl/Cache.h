#pragma once

#include <memory>
#include <unordered_map>

namespace qel::gl {

/// What the graphics card holds of each asset, for as long as the asset lives.
template <class Asset, class Copy>
class Cache {
public:
    Copy& operator[](const std::shared_ptr<Asset>& asset)
    {
        Entry& entry = _entries[asset.get()];
        if (entry.asset.expired())
            entry = {asset, {}};
        return entry.copy;
    }

    void DropUnused()
    {
        std::erase_if(_entries, [](const auto& pair) { return pair.second.asset.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Asset> asset;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> _entries;
};

}
