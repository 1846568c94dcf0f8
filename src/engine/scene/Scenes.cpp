/*
 * Loads, activates and removes scenes. Load and Unload only queue a request and return a shared
 * operation to watch; Update then carries out the unloads first and moves each load along in
 * Advance, from prefetch through building to activation. LoadNow skips the queue and does it all
 * in one call. Only Activate and Remove change the list of loaded scenes.
 */
#include "engine/scene/Scenes.h"

#include "engine/data/Assets.h"
#include "engine/data/HierarchyBuilder.h"
#include "engine/data/Project.h"
#include "engine/scene/World.h"

namespace qel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Clock::duration FrameBudget(LoadingPriority priority)
{
    return priority == LoadingPriority::Low ? 2ms : priority == LoadingPriority::BelowNormal ? 4ms : 8ms;
}

std::string PathOf(std::string_view name)
{
    for (const std::string& path : Project::Get().scenes)
        if (EqualsIgnoringCase(LastPathPart(path), name))
            return path;
    return std::string(name);
}

bool HasPath(const Object* object, std::string_view path)
{
    // Matches from the last name up: "a/b" needs an object b whose parent is a, at whatever depth
    // a lies. Without a slash, npos + 1 wraps to 0 and the whole path is compared.
    const size_t slash = path.rfind('/');
    return object && object->name() == path.substr(slash + 1) &&
           (slash == path.npos || HasPath(object->parent(), path.substr(0, slash)));
}

}

/// Another thread reads and decodes the files. Then the main thread builds the objects, a few in each frame.
struct Scenes::Loading {
    // Empty once Advance has handed it to Activate, so test it before use.
    std::unique_ptr<Scene> scene;
    LoadMode mode;
    std::future<Prefetch> prefetch;
    SceneOperationPtr operation = std::make_shared<SceneOperation>();
    HierarchyBuilder builder;
};

Routine Completion(SceneOperationPtr operation)
{
    while (operation && !operation->isDone)
        co_await NextFrame();
}

Scenes::Scenes(bool deterministic) : _deterministic(deterministic), _kept(std::make_unique<Scene>("Kept across loads"))
{
    _kept->holder().SetActive(true);
}

Scenes::~Scenes() = default;

SceneOperationPtr Scenes::Load(std::string_view name, LoadMode mode)
{
    const std::string path = PathOf(name);
    _loading.emplace_back(new Loading{std::make_unique<Scene>(path), mode, Assets::Get().StartPrefetch(path)});
    return _loading.back()->operation;
}

SceneOperationPtr Scenes::Unload(Scene& scene)
{
    // The reference can turn null before Update gets to it: of two requests for one loaded scene,
    // the second finds it gone and is just marked done.
    _unloading.push_back({scene, std::make_shared<SceneOperation>()});
    return _unloading.back().operation;
}

std::unique_ptr<Scene> Scenes::Read(const std::string& path)
{
    auto scene = std::make_unique<Scene>(path);
    HierarchyBuilder builder;
    builder.AddScene(scene->holder(), path);
    builder.Finish();
    return scene;
}

void Scenes::LoadNow(std::span<const std::string> names)
{
    // All are read before the first is activated, so an error in the third discards the first two
    // along with this vector.
    std::vector<std::unique_ptr<Scene>> scenes;
    for (const std::string& name : names)
        scenes.push_back(Read(PathOf(name)));
    for (std::unique_ptr<Scene>& scene : scenes)
        Activate(std::move(scene), LoadMode::Additive);
}

Scene* Scenes::Named(std::string_view name) const
{
    const auto matches = [&](const Scene& scene) {
        return scene.path() == name || EqualsIgnoringCase(scene.name(), name);
    };
    for (Scene& scene : loaded())
        if (matches(scene))
            return &scene;
    for (const Loading& loading : OwnedRange(_loading))
        if (loading.scene && matches(*loading.scene))
            return loading.scene.get();
    return nullptr;
}

void Scenes::SetActive(Scene& scene)
{
    if (scene.isLoaded())
        _active = scene;
    else
        Log::Error(scene, "A scene that is not loaded cannot be the active one");
}

Object* Scenes::Search(FunctionRef<bool(Object&)> visit, Inactive inactive) const
{
    for (const Scene& scene : loaded())
        if (Object* found = scene.isLoaded() ? scene.holder().Search(visit, inactive) : nullptr)
            return found;
    return _kept->holder().Search(visit, inactive);
}

void Scenes::Update()
{
    // Takes the whole queue first, because a hook that Remove runs may call Unload, which would
    // otherwise grow the vector under this loop.
    for (const auto& [scene, operation] : std::exchange(_unloading, {})) {
        if (scene)
            Remove(*scene);
        *operation = {.progress = 1, .isDone = true};
    }

    // A load that a hook asks for meanwhile starts with the next frame, so that its caller can still hold it back.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _loading.size(); i < count; ++i) {
        // Stays valid when a hook calls Load and the vector grows, since the vector holds only
        // pointers.
        Loading& loading = *_loading[i];
        try {
            if (!loading.operation->isDone)
                Advance(loading);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
            *loading.operation = {.isDone = true, .error = error.what()};
        }
    }
    // Loads under way may still need prefetched data, so it goes only when the last of them has
    // ended.
    if (std::erase_if(_loading, [](const auto& loading) { return loading->operation->isDone; }) > 0 && _loading.empty())
        Assets::Get().DropPrefetched();
}

void Scenes::Advance(Loading& loading)
{
    SceneOperation& operation = *loading.operation;
    const Clock::time_point deadline =
        _deterministic ? Clock::time_point::max() : Clock::now() + FrameBudget(_priority);

    if (loading.prefetch.valid()) {
        // A deterministic load blocks in get() instead, which also rethrows an error from the
        // reading thread.
        if (!_deterministic && loading.prefetch.wait_for(0s) != std::future_status::ready)
            return;
        Assets::Get().Adopt(loading.prefetch.get());
        loading.builder.AddScene(loading.scene->holder(), loading.scene->path());
    }

    if (operation.progress < SceneOperation::kReady) {
        while (loading.builder.ReadNext()) {
            // Progress also marks the phase: half-way through building it is 0.675, and it stays
            // below kReady until Finish has returned.
            operation.progress = Lerp(0.5f, 0.85f, loading.builder.progress());
            // Checked after a step, so each load gets at least one step further even when the
            // budget is spent.
            if (Clock::now() > deadline)
                return;
        }
        loading.builder.Finish();
        operation.progress = SceneOperation::kReady;
    }

    if (operation.allowActivation) {
        Activate(std::move(loading.scene), loading.mode);
        operation = {.progress = 1, .isDone = true};
    }
}

void Scenes::Activate(std::unique_ptr<Scene> scene, LoadMode mode)
{
    while (mode == LoadMode::Single && !_loaded.empty())
        Remove(*_loaded.back());

    Scene& added = *_loaded.emplace_back(std::move(scene));
    // Set before the hooks run, so that what they create goes into an active scene. After a Single
    // load has removed the others, this is the new one.
    if (!_active)
        _active = added;
    added.holder().SetActive(true);
    sceneLoaded.Raise(added);
}

void Scenes::Remove(Scene& scene)
{
    const auto place = std::ranges::find(_loaded, &scene, &std::unique_ptr<Scene>::get);
    if (place == _loaded.end()) {
        // Not loaded, so perhaps still loading. Its entry stays in the queue until Update erases
        // what is done.
        for (Loading& loading : OwnedRange(_loading))
            if (loading.scene.get() == &scene)
                *loading.operation = {.isDone = true, .error = "unloaded before it was activated"};
        return;
    }

    // Out of the list before its last hooks run, so that they no longer find it there, yet alive
    // until sceneUnloaded has been raised.
    const std::unique_ptr<Scene> removed = std::move(*place);
    _loaded.erase(place);
    // The latest one left takes over: with A, B and C loaded and B active, removing B makes C
    // active.
    if (_active == &scene)
        _active = _loaded.empty() ? nullptr : _loaded.back().get();

    World::Get().Retire(scene.holder());
    scene.holder().EraseChildren();
    sceneUnloaded.Raise(scene);
}

void Scenes::RemoveAll()
{
    while (!_loaded.empty())
        Remove(*_loaded.back());
    World::Get().Retire(_kept->holder());
    _kept->holder().EraseChildren();
    // Comes last, to drop the loads that the last hooks have asked for as well.
    _loading.clear();
}

Object* FindObject(std::string_view path, Inactive inactive)
{
    return Scenes::Get().Search([&](Object& object) { return HasPath(&object, path); }, inactive);
}

}
