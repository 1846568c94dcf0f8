#pragma once

#include "engine/data/FileSource.h"
#include "engine/data/Json.h"

#include <map>
#include <set>

namespace qel {

class Asset;

/// Files that were read, parsed and decoded ahead of the main thread. Both maps are keyed by file name.
struct Prefetch {
    /// Gathers a document and everything that a string in it names, all the way down, but for the files in `skip`.
    /// A bad file is left out, for the main thread to find and report. Runs on any thread.
    static Prefetch Gather(const FileSource& files, const std::string& path, std::set<std::string> skip);

    std::map<std::string, std::shared_ptr<const Json>> documents;
    std::map<std::string, std::shared_ptr<Asset>> decoded;
};

}
