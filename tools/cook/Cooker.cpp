/*
 * Cooks the content in three phases, each of which runs only if those before it found no fault:
 * Stage copies files and makes media, Check loads the staged result as the game would, and Ship
 * puts it in the game's folder. Steps for single files go through Attempt, which gathers content
 * errors in one shared set, so that a run can report many faults at once. Stage and Check each set
 * up an engine of their own, the first on the content and the second on the staged data. Stage
 * also fills the list of bundles, which StageOf and the later phases rely on.
 */
#include "cook/Cooker.h"

#include "cook/Recipe.h"
#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Bundle.h"
#include "engine/data/Project.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "game/text/StringDatabase.h"

#include <fmt/core.h>

#include <thread>

namespace fs = std::filesystem;

namespace qel {
namespace {

/// Relative to the folder, and sorted.
std::set<fs::path> FilesBelow(const fs::path& folder)
{
    std::set<fs::path> files;
    // A folder that does not exist gives an empty set, where the iterator would throw.
    if (exists(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.insert(entry.path().lexically_relative(folder));
    return files;
}

/// A bundle's own scene, which bears its name.
std::string SceneOfBundle(const std::string& bundle)
{
    return fmt::format("{}/{}", bundle, bundle);
}

std::string AssetPath(fs::path file)
{
    return file.replace_extension();
}

std::string TypeName(const Json& document)
{
    const Json* type = document.Find("type");
    // The code relies on Fail not returning, since `type` is dereferenced right after it.
    if (!type)
        document.Fail("this needs a \"type\"");
    return type->string();
}

void CheckStringIds(const Json& json)
{
    if (json.isString())
        Reader::Check(json, [&] { StringDatabase::instance().CheckReferences(json.string()); });
    else if (json.isList() || json.isRecord())
        std::ranges::for_each(json.isList() ? json.items() : json.members(), CheckStringIds);
}

/// Each type that the text names: as a document's, a clip's or an asset's "type", or as a component.
void NoteNamedTypes(const Json& json, std::set<std::string>& named)
{
    if (json.isList())
        for (const Json& item : json.items())
            NoteNamedTypes(item, named);
    if (!json.isRecord())
        return;
    for (const Json& member : json.members()) {
        // Any text under "type" is taken, even if it names no type. That does no harm, because the
        // set is only asked about types that are known.
        if (member.key() == "type" && member.isString())
            named.insert(member.string());
        if (member.key() == "components" && member.isRecord())
            for (const Json& component : member.members())
                named.insert(component.key());
        NoteNamedTypes(member, named);
    }
}

void Copy(const fs::path& from, const fs::path& to)
{
    create_directories(to.parent_path());
    copy_file(from, to, fs::copy_options::overwrite_existing);
}

/// For a file that is never changed in place, but only replaced: the copy shares its bytes where it can.
void Link(const fs::path& from, const fs::path& to)
{
    create_directories(to.parent_path());
    std::error_code failed;
    // A hard link cannot be made over an existing name. Removing the name first also keeps the
    // fallback copy from writing into bytes that another link shares.
    fs::remove(to, failed);
    fs::create_hard_link(from, to, failed);
    if (failed)
        Copy(from, to);
}

}

// One recipe still to be followed: its path below the content, the loaded recipe, and the place in
// the cache where the result is kept.
struct Cooker::Medium {
    fs::path file;
    std::shared_ptr<Recipe> recipe;
    fs::path cached;
};

Cooker::Cooker(fs::path content, fs::path game, fs::path work)
    : _content(std::move(content)), _game(std::move(game)), _stage(work / "stage"), _cache(work / "media")
{}

std::set<std::string> Cooker::Run()
{
    Stage();
    if (_faults.empty())
        Check();
    if (_faults.empty())
        Ship();
    return _faults;
}

fs::path Cooker::StageOf(const fs::path& file) const
{
    // With a bundle "Forest", "Forest/Forest.json" belongs under bundles/Forest, and callers
    // append the whole path again, so the bundle's name stays part of the paths below that folder.
    // The path must not be empty, as its first part is read.
    const std::string folder = *file.begin();
    return std::ranges::count(_bundles, folder) ? _stage / "bundles" / folder : _stage / "data";
}

void Cooker::Attempt(const fs::path& file, const std::function<void()>& step)
{
    // Only a ContentError is noted; anything else passes through to the caller. The lock is needed
    // because the workers of MakeMedia come here at the same time.
    try {
        step();
    } catch (const ContentError& error) {
        const std::scoped_lock lock(_faultsMutex);
        _faults.insert(error.PlacedAt(file).what());
    }
}

void Cooker::Stage()
{
    const Engine engine({.dataDir = _content, .checkContent = true});
    RegisterRecipes(Types::Get());
    // Copied, because this engine ends with the method while Check and Ship still need the names.
    _bundles = Project::Get().bundles;
    // This removes only the stage's own names. Files that the shipped game shares through hard
    // links keep their bytes.
    remove_all(_stage);

    std::vector<Medium> media;
    for (const fs::path& file : FilesBelow(_content)) {
        Attempt(file, [&] {
            const Json document = file.extension() == ".json" ? Json::Parse(ReadFile(_content / file), file) : Json();
            const TypeInfo* type = file.extension() == ".json" ? Types::Get().Named(TypeName(document)) : nullptr;
            // An instance is made just to see whether the type is a recipe. The return leaves only
            // this step, and the loop goes on with the next file.
            if (!type || !type->makeAsset || !dynamic_cast<Recipe*>(type->makeAsset().get()))
                return Copy(_content / file, StageOf(file) / file);

            const auto recipe = Assets::Load<Recipe>(AssetPath(file));
            // The name in the cache holds the hash of the document's text and the recipe's
            // version, as in sixteen hex digits followed by "-1.png". A change to either gives a
            // new name, so the result is made afresh, and recipes with equal text share one file.
            const size_t key = std::hash<std::string>()(document.ToText());
            media.push_back(
                {file, recipe, _cache / fmt::format("{:016x}-{}{}", key, recipe->version(), recipe->extension())});
        });
    }
    MakeMedia(media);
}

void Cooker::MakeMedia(const std::vector<Medium>& media)
{
    create_directories(_cache);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each worker takes the next index until they run out. With three media and eight workers,
        // five workers get an index past the end and stop at once.
        for (size_t i = next++; i < media.size(); i = next++) {
            const Medium& medium = media[i];
            const std::string extension = medium.recipe->extension();
            Attempt(medium.file, [&] {
                // Made aside, so that a cook that is cut short leaves no half file for the next to trust.
                if (!exists(medium.cached)) {
                    // The index keeps the names apart when two workers make equal recipes at the
                    // same time.
                    const fs::path aside = _cache / fmt::format("making-{}{}", i, extension);
                    medium.recipe->Make(aside);
                    rename(aside, medium.cached);
                }
                Link(medium.cached, StageOf(medium.file) / (AssetPath(medium.file) + extension));
            });
        }
    };

    // hardware_concurrency may give 0 when the number is not known.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers)
        worker.get();
}

void Cooker::Check()
{
    Engine engine({.dataDir = _stage / "data", .checkContent = true});
    InstallGame(engine);
    Attempt(StringDatabase::StringTablePath, [] { StringDatabase::instance().ReadTable(); });

    // The list is complete before the loop starts, so the navigation files that CheckScene adds to
    // the stage are not visited.
    for (const fs::path& file : FilesBelow(_stage / "data"))
        Attempt(file, [&] { CheckFile(file); });
    for (const std::string& scene : Project::Get().scenes)
        Attempt("project.json", [&] { Assets::Get().Document(scene, "Scene"); });

    // One bundle at a time, so that a reference into a bundle from outside it leads nowhere, as it would in the game.
    for (const std::string& bundle : _bundles) {
        const auto folder = std::make_shared<Folder>(StageOf(bundle));
        Assets::Get().Mount(folder);
        Attempt("project.json", [&] { Assets::Get().Document(SceneOfBundle(bundle), "Scene"); });
        for (const fs::path& file : FilesBelow(StageOf(bundle)))
            Attempt(file, [&] { CheckFile(file); });
        // Reached even after faults in the bundle's files, since Attempt catches them, so the next
        // bundle does not see this one.
        Assets::Get().Unmount(*folder);
    }

    // This has to follow both loops, because a type may be named in a bundle alone.
    for (const auto& [name, type] : Types::Get().described())
        if ((type->makeComponent || type->makeAsset) && !_named.contains(type->name))
            _unused.insert(type->name);

    // A level that could not be read would seem to be missing.
    if (_faults.empty())
        for (const std::string& fault : _levelChanges.faults())
            _faults.insert(fault);
}

void Cooker::CheckFile(const fs::path& file)
{
    const std::string extension = file.extension();
    if (extension == ".json") {
        const Json document = Json::Parse(Assets::Get().files().Read(file), file);
        CheckStringIds(document);
        NoteNamedTypes(document, _named);
        _levelChanges.NoteClipsIn(document);
        if (TypeName(document) == "Scene")
            CheckScene(AssetPath(file));
        else if (file != "project.json")
            Assets::Load<Asset>(AssetPath(file));
    } else if (Types::Get().decoders().contains(extension)) {
        // Files that differ only in extension share one asset path, so the load is held to this
        // file's extension lest it pick a neighbour.
        const char* const only[] = {extension.c_str()};
        Assets::Get().Load(AssetPath(file), {typeid(Asset), [](const Asset&) { return true; }, only});
    }
}

void Cooker::CheckScene(const std::string& path)
{
    const std::unique_ptr<Scene> scene = Scenes::Read(path);
    BakeNavigation(*scene);

    // Only the project's scenes and each bundle's own scene count as levels. For a bundle "Forest"
    // that is the path "Forest/Forest".
    const bool isBundle = path == scene->name() + '/' + scene->name() && std::ranges::count(_bundles, scene->name());
    if (isBundle || std::ranges::count(Project::Get().scenes, path))
        _levelChanges.NoteCheckpointsOf(*scene);
}

void Cooker::BakeNavigation(const Scene& scene) const
{
    // The first surface found is baked, active or not, and a scene with none gets no file.
    if (const auto* surface = scene.holder().GetComponentInChildren<NavSurface>(Inactive::Include))
        WriteFile(StageOf(scene.path()) / (scene.path() + NavMesh::kExtensions[0]), surface->Bake());
}

void Cooker::Ship() const
{
    create_directories(_game);
    // The stage is made anew by each cook, so the game can share its files rather than copy their bytes.
    remove_all(_game / "data");
    std::error_code failed;
    fs::copy(_stage / "data", _game / "data", fs::copy_options::recursive | fs::copy_options::create_hard_links,
             failed);
    if (failed) {
        // Some files may have been linked before the failure, and a plain copy fails on names that
        // exist, so it starts again from nothing.
        remove_all(_game / "data");
        fs::copy(_stage / "data", _game / "data", fs::copy_options::recursive);
    }
    for (const std::string& bundle : _bundles)
        Bundle::Pack(StageOf(bundle), {{SceneOfBundle(bundle)}}, _game / ToLower(bundle));
}

}
