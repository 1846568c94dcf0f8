/*
 * Loads a document and the files it leads to, working through a list of paths instead of recursing
 * from file to file. Each parsed document adds its path-like strings to the list, and decoders
 * handle the other file types.
 */
#include "engine/data/Prefetch.h"

#include "engine/data/Types.h"

namespace qel {
namespace {

void CollectPaths(const Json& json, std::vector<std::string>& paths)
{
    // Any string with a slash is a candidate. One that names no file is dropped later by the check
    // in Gather.
    if (json.isString() && json.string().find('/') != std::string::npos)
        paths.push_back(json.string());
    else if (json.isList() || json.isRecord())
        for (const Json& child : json.isList() ? json.items() : json.members())
            CollectPaths(child, paths);
}

}

Prefetch Prefetch::Gather(const FileSource& files, const std::string& path, std::set<std::string> skip)
{
    Prefetch prefetch;
    // The name is recorded before the file is looked for, so documents that refer to each other do
    // not loop.
    const auto isNew = [&](const std::string& file) { return skip.insert(file).second && files.Contains(file); };

    for (std::vector<std::string> paths{path}; !paths.empty();) {
        const std::string next = std::move(paths.back());
        paths.pop_back();
        try {
            if (const std::string file = next + ".json"; isNew(file)) {
                const auto document = std::make_shared<Json>(Json::Parse(files.Read(file), file));
                prefetch.documents[file] = document;
                CollectPaths(*document, paths);
            }
            // An error ends the work on this path alone; what was gathered before it is kept.
            for (const auto& [extension, decode] : Types::Get().decoders())
                if (const std::string file = next + std::string(extension); isNew(file))
                    prefetch.decoded.emplace(file, decode(files.Read(file), extension));
        } catch (const ContentError&) {
        }
    }
    return prefetch;
}

}
