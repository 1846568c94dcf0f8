/*
 * Loads assets by path, caches them by file name and shares them. Load finds the file, then either
 * reads it as a JSON record or decodes it, and both ways set path and name before OnLoaded.
 * Reading a record may call ReadAsset for its fields and so come back to Load; `_loading` lists
 * the files under way to stop loops. Documents and decoded files that were prefetched are taken in
 * by Adopt and used in place of reading.
 */
#include "engine/data/Assets.h"

#include "engine/data/Template.h"
#include "engine/data/Types.h"
#include "engine/system/Log.h"

namespace qel {
namespace {

constexpr size_t kLongestChain = 64;

}

std::shared_ptr<Asset> ReadAsset(const Json& json, const AssetKind& kind)
{
    if (json.isNull())
        return nullptr;
    // An inline record is read outside the try, so a fault in it is thrown on and no substitute is
    // used.
    if (json.isRecord() && kind.type)
        return Assets::ReadRecord(json, kind, {});
    if (!json.isString())
        json.FailExpecting("the path of a " + ClassName(kind.id));
    try {
        return Assets::Get().Load(json.string(), kind);
    } catch (const ContentError& error) {
        const auto standIn = Assets::Get()._standIns.find(kind.id);
        if (standIn == Assets::Get()._standIns.end())
            throw error.PlacedAt(json.place());
        Log::Error("{}", error.PlacedAt(json.place()).what());
        return standIn->second;
    }
}

std::shared_ptr<Asset> Assets::Load(const std::string& path, const AssetKind& kind)
{
    const std::optional<std::string> file = FindFile(path, kind);
    if (!file)
        throw ContentError(fmt::format("there is no {} \"{}\"", ClassName(kind.id), path));

    if (!_loaded.contains(*file)) {
        // If A needs B and B needs A, the list is A, B when A is asked for again, and that throws.
        if (std::ranges::count(_loading, *file) || _loading.size() >= kLongestChain)
            throw ContentError(fmt::format("\"{}\" leads back to itself", path));
        _loading.push_back(*file);
        try {
            _loaded.emplace(*file,
                            file->ends_with(".json") ? ReadRecord(*Parse(*file), kind, path) : Decode(path, *file));
        } catch (...) {
            // A failed file has to leave the list, or the next try would be taken for a loop. It
            // is not cached, so that try reads it again.
            _loading.pop_back();
            throw;
        }
        _loading.pop_back();
    }

    const std::shared_ptr<Asset>& asset = _loaded.at(*file);
    // A cached asset may have been loaded for another kind, so the fit is checked on each call.
    if (!kind.fits(*asset))
        throw ContentError(fmt::format("\"{}\" is no {}", path, ClassName(kind.id)));
    return asset;
}

std::shared_ptr<Asset> Assets::LoadResource(std::string_view name, const AssetKind& kind)
{
    const std::string path = fmt::format("common/resources/{}", name);
    try {
        // An absent file gives null silently, whereas one that fails to load is logged.
        return FindFile(path, kind) ? Load(path, kind) : nullptr;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::optional<std::string> Assets::FindFile(const std::string& path, const AssetKind& kind) const
{
    std::vector<std::string_view> extensions(kind.extensions.begin(), kind.extensions.end());
    if (kind.type)
        extensions.emplace_back(".json");
    if (kind.id == typeid(Asset))
        for (const auto& [extension, decode] : Types::Get().decoders())
            extensions.push_back(extension);

    // The first extension that exists wins: with both notes.txt and notes.tsv, a TextAsset "notes"
    // is the .txt.
    for (const std::string_view extension : extensions)
        if (std::string file = path + std::string(extension); _loaded.contains(file) || _files.Contains(file))
            return file;
    return std::nullopt;
}

std::shared_ptr<const Json> Assets::Parse(const std::string& file)
{
    const auto ready = _prefetched.documents.find(file);
    return ready != _prefetched.documents.end() ? ready->second
                                                : std::make_shared<Json>(Json::Parse(_files.Read(file), file));
}

std::shared_ptr<const Json> Assets::Document(const std::string& path, std::string_view type)
{
    const std::string file = path + ".json";
    if (!_files.Contains(file))
        throw ContentError(fmt::format("there is no {} \"{}\"", type, path));
    std::shared_ptr<const Json> document = Parse(file);
    if (const Json* found = document->Find("type"); !found || found->string() != type)
        document->Fail(fmt::format(R"(this must have "type": "{}")", type));
    return document;
}

std::shared_ptr<Asset> Assets::Decode(const std::string& path, const std::string& file)
{
    try {
        const std::string extension = file.substr(path.size());
        // This takes the asset out, so a prefetched one is handed over once and a load after its
        // release decodes anew.
        auto ready = _prefetched.decoded.extract(file);
        std::shared_ptr<Asset> asset =
            ready ? ready.mapped() : Types::Get().decoders().at(extension)(_files.Read(file), extension);
        asset->_path = path;
        asset->_name = LastPathPart(path);
        asset->OnLoaded();
        return asset;
    } catch (const ContentError& error) {
        throw error.PlacedAt(file);
    }
}

std::shared_ptr<Asset> Assets::ReadRecord(const Json& json, const AssetKind& kind, const std::string& path)
{
    const Json* typeName = json.Find("type");
    const TypeInfo* type = typeName ? Types::Get().Named(typeName->string()) : &kind.type();
    if (!type)
        typeName->Fail(fmt::format("there is no type \"{}\"", typeName->string()));
    // Only an inline record may go without a type, and then its field's own class must be one that
    // can be made.
    if (!typeName && (!path.empty() || !type->makeAsset))
        json.Fail("this needs a \"type\"");

    std::shared_ptr<Asset> asset = type->makeAsset ? type->makeAsset() : nullptr;
    if (!asset || !kind.fits(*asset))
        json.Fail(fmt::format("a {} is no {}", type->name, ClassName(kind.id)));
    asset->_path = path;
    asset->_name = path.empty() ? type->name : LastPathPart(path);

    try {
        // A template builds itself from the JSON. Others are filled field by field, for which the
        // cast to void* gives the start of the most derived object.
        if (auto* objects = dynamic_cast<Template*>(asset.get()))
            objects->Build(json);
        else
            Reader().ReadFields(json, *type, dynamic_cast<void*>(asset.get()), "type");
        asset->OnLoaded();
    } catch (const ContentError& error) {
        throw error.PlacedAt(json.place());
    }
    Reader::Check(json, [&] { asset->Check(); });
    return asset;
}

void Assets::ReleaseUnused()
{
    // Each release may leave the assets that it held unused in turn.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Assets::Mount(std::shared_ptr<const FileSource> source)
{
    _files.sources.push_back(std::move(source));
}

void Assets::Unmount(const FileSource& source)
{
    // The cache is purged while the source is still mounted, because the list may hold its last
    // owner. Files that another source also has are dropped too, and read afresh at the next load.
    std::erase_if(_loaded, [&](const auto& entry) { return source.Contains(entry.first); });
    std::erase_if(_files.sources, [&](const auto& mounted) { return mounted.get() == &source; });
}

std::future<Prefetch> Assets::StartPrefetch(std::string path) const
{
    std::set<std::string> skip;
    for (const auto& [file, asset] : _loaded)
        skip.insert(file);
    // The worker gets copies, so it needs nothing of this object. The future must be kept, as its
    // destructor waits for the worker.
    return std::async(std::launch::async, [files = _files, path = std::move(path), skip = std::move(skip)] {
        return Prefetch::Gather(files, path, skip);
    });
}

void Assets::Adopt(Prefetch prefetch)
{
    // Entries that are already here stay, so the earlier result wins.
    _prefetched.documents.merge(prefetch.documents);
    _prefetched.decoded.merge(prefetch.decoded);
}

void Assets::Clear()
{
    DropPrefetched();
    _loaded.clear();
    _standIns.clear();
}

}
