#pragma once

#include "engine/data/Describe.h"
#include "engine/data/Prefetch.h"
#include "engine/system/Service.h"

#include <future>
#include <typeindex>

namespace qel {

/// Loads assets and shares them. A path is counted from the top of the content and has no extension:
/// "common/props/Lever".
class Assets : public Service<Assets> {
public:
    /// Throws a ContentError that names the file if it is missing, bad or of another kind.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(Get().Load(path, AssetKindOf<T>()));
    }

    /// What code asks for by name, from "common/resources". Null if there is none; a bad one is also logged.
    template <class T>
    static std::shared_ptr<T> LoadResource(std::string_view name)
    {
        return std::static_pointer_cast<T>(Get().LoadResource(name, AssetKindOf<T>()));
    }

    std::shared_ptr<Asset> Load(const std::string& path, const AssetKind& kind);

    /// From now on, a field that names a missing or damaged T is logged and gets this, and the rest of its file loads.
    template <class T>
    void SetStandIn(std::shared_ptr<T> standIn)
    {
        _standIns[typeid(T)] = std::move(standIn);
    }

    /// The JSON at a path, which must be a record of the given "type".
    std::shared_ptr<const Json> Document(const std::string& path, std::string_view type);

    /// Forgets every asset that nobody else holds.
    void ReleaseUnused();

    const FileSource& files() const { return _files; }

    /// Its files hide those of the same name that were mounted before.
    void Mount(std::shared_ptr<const FileSource> source);

    /// Also forgets the assets that came from it. Whoever still holds one keeps it.
    void Unmount(const FileSource& source);

    /// Starts reading, on another thread, what the document at `path` will need. Adopt the result to have it used.
    std::future<Prefetch> StartPrefetch(std::string path) const;
    void Adopt(Prefetch prefetch);
    void DropPrefetched() { _prefetched = {}; }

    /// Forgets everything.
    void Clear();

private:
    friend std::shared_ptr<Asset> ReadAsset(const Json& json, const AssetKind& kind);

    std::shared_ptr<Asset> LoadResource(std::string_view name, const AssetKind& kind);
    std::optional<std::string> FindFile(const std::string& path, const AssetKind& kind) const;
    std::shared_ptr<const Json> Parse(const std::string& file);
    std::shared_ptr<Asset> Decode(const std::string& path, const std::string& file);
    static std::shared_ptr<Asset> ReadRecord(const Json& json, const AssetKind& kind, const std::string& path);

    FileStack _files;
    Prefetch _prefetched;
    std::map<std::type_index, std::shared_ptr<Asset>> _standIns;
    std::map<std::string, std::shared_ptr<Asset>> _loaded;  ///< By file name.
    std::vector<std::string> _loading;                      ///< The files being read, the innermost last.
};

}
