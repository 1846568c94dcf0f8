#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/system/Event.h"
#include "engine/system/Service.h"

namespace qel {

enum class LoadMode {
    Single,  ///< Replaces every loaded scene, and becomes the active one.
    Additive,
};

enum class LoadingPriority { Low, BelowNormal, Normal };

/// A load or an unload under way.
struct SceneOperation {
    /// A load that has got this far waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    std::string error;  ///< Why a load that is done has failed. It has been logged.

    bool failed() const { return !error.empty(); }
};

using SceneOperationPtr = std::shared_ptr<SceneOperation>;

/// Waits until the operation, if there is one, is done.
Routine Completion(SceneOperationPtr operation);

/// The scenes that are loaded or on their way. A scene is named by its path or, ignoring case, by a built-in one's
/// name.
class Scenes : public Service<Scenes> {
public:
    /// A `deterministic` load is ready by the next frame, however long that takes.
    explicit Scenes(bool deterministic);
    ~Scenes() override;

    /// Reads the scene in the background, and activates it at the start of a frame.
    SceneOperationPtr Load(std::string_view name, LoadMode mode);

    /// At the start of the next frame. A scene that is still loading is given up.
    SceneOperationPtr Unload(Scene& scene);

    /// Loads scenes additively and activates them together, at once. Not for use during a frame.
    /// Throws a ContentError, and then has loaded none.
    void LoadNow(std::span<const std::string> names);

    /// Builds a scene without making it part of the game. None of its hooks run. Throws a ContentError.
    static std::unique_ptr<Scene> Read(const std::string& path);

    /// How much of each frame a background load may take.
    void setPriority(LoadingPriority priority) { _priority = priority; }

    /// Also finds a scene that is still loading.
    Scene* Named(std::string_view name) const;

    /// In the order in which they were activated.
    OwnedRange<Scene> loaded() const { return OwnedRange(_loaded); }

    /// Where new objects go. Its settings for light and fog are the ones in force.
    Scene& active() const { return _active ? *_active : *_kept; }
    void SetActive(Scene& scene);

    /// Moves the object out of its scene, to where no load or unload reaches it.
    void KeepAcrossLoads(Object& object) const { _kept->Adopt(object); }

    /// As Object::Search, through every loaded scene and then the objects that are kept across loads.
    Object* Search(FunctionRef<bool(Object&)> visit, Inactive inactive) const;

    /// After the scene's OnCreate and OnEnable hooks.
    Event<Scene&> sceneLoaded;

    /// After its objects are gone.
    Event<Scene&> sceneUnloaded;

private:
    friend class Engine;
    struct Loading;

    struct Unloading {
        Ref<Scene> scene;
        SceneOperationPtr operation;
    };

    void Update();
    void Advance(Loading& loading);
    void Activate(std::unique_ptr<Scene> scene, LoadMode mode);
    void Remove(Scene& scene);
    void RemoveAll();

    bool _deterministic;
    LoadingPriority _priority = LoadingPriority::Normal;
    std::unique_ptr<Scene> _kept;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<std::unique_ptr<Loading>> _loading;
    std::vector<Unloading> _unloading;
    Ref<Scene> _active;
};

/// The first object of that name in the loaded scenes. With slashes, the names of its parents must match too.
Object* FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

/// The first component of a class or interface in the loaded scenes.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip)
{
    T* found = nullptr;
    Scenes::Get().Search([&](Object& object) { return (found = object.GetComponent<T>()) != nullptr; }, inactive);
    return found;
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> all;
    const auto collect = [&](Object& object) {
        for (T* found : object.GetComponents<T>())
            all.push_back(found);
        return false;
    };
    Scenes::Get().Search(collect, inactive);
    return all;
}

}
