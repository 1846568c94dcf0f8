#pragma once

#include "engine/data/Describe.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace qel {

class Component;
class Scene;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// Walks what a vector owns by index, up to its present end, so the walk survives additions and removals.
template <class T>
class OwnedRange {
public:
    using Owners = std::vector<std::unique_ptr<T>>;
    struct End {};

    explicit OwnedRange(const Owners& owners) : _owners(&owners) {}

    OwnedRange begin() const { return *this; }
    End end() const { return {}; }

    T& operator*() const { return *(*_owners)[_index]; }
    void operator++() { ++_index; }
    bool operator!=(End) const { return _index < _owners->size(); }

private:
    const Owners* _owners;
    size_t _index = 0;
};

/// A named thing in a scene: a transform, components and children.
///
/// Every object has a *holder* that owns it. That is its parent or, at the top, a hidden object that stands for the
/// scene or template. A hierarchy is dormant for as long as that hidden object is inactive.
class Object final : public Tracked {
public:
    static void Describe(TypeBuilder<Object>& type);

    static constexpr std::string_view kUntagged = "Untagged";

    /// A new object at the top of the active scene.
    static Object& Create(std::string name);

    ~Object() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }

    int layer() const { return _layer; }
    void setLayer(int layer);

    /// Its own switch, whatever its parents' are.
    bool isActiveSelf() const { return _activeSelf; }
    bool isActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Takes effect later in the frame, for its children too.
    void Destroy();
    /// Once so many seconds of game time have passed.
    void Destroy(float seconds);

    /// Null in a template.
    Scene* scene() const;
    Transform& transform() const { return _transform; }

    /// Its path from the top of its scene.
    std::string DebugName() const override;

    // The hierarchy

    Object* parent() const { return _holder && _holder->_holder ? _holder : nullptr; }
    OwnedRange<Object> children() const { return OwnedRange(_children); }
    int childCount() const { return int(_children.size()); }
    Object& child(int index) const { return *_children.at(index); }
    Object& AddChild(std::string name);

    /// By its name or its path from here, active or not.
    Object* FindChild(std::string_view path) const;

    /// Visits it and everything below it, parents first, until `visit` says true. Gives the object that it said so of.
    Object* Search(FunctionRef<bool(Object&)> visit, Inactive inactive = Inactive::Skip) const;

    // Components. T is a class or an interface. Disabled components are found too.

    OwnedRange<Component> components() const { return OwnedRange(_components); }

    /// On an active object, OnCreate and OnEnable have run when this returns, and OnFirstFrame has not.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// The name of a base class finds it too.
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    /// Both start with the object itself, which is searched even if it is inactive.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    /// As GetComponentsInChildren, without allocating.
    template <class T, class Visit>
    void ForEachInChildren(const Visit& visit, Inactive inactive = Inactive::Skip) const;

    // For the engine

    /// Whether any of its components may have the hook.
    bool HasHook(Hook hook) const { return _hooks.Has(hook); }

    /// Makes a Guarded call to each running component that has the hook.
    void Notify(Hook hook, FunctionRef<void(Component&)> call) const
    {
        if (HasHook(hook))
            NotifyEach(hook, call);
    }

    static std::unique_ptr<Object> MakeHolder(Scene* scene);
    Object* holder() const { return _holder; }
    void MoveUnder(Object& holder, Keep keep);
    Object& CopyInto(Object& dormantHolder) const;

    /// Both delete at once, without a hook.
    void Erase(Component& component);
    void EraseChildren() { _children.clear(); }

private:
    friend class World;

    explicit Object(std::string name);

    void NotifyEach(Hook hook, FunctionRef<void(Component&)> call) const;
    void NotifyAll(void (Component::*hook)()) const;
    Object& CopyShapeInto(Object& holder, Remap& remap) const;
    std::unique_ptr<Object> Detach();

    /// Brings `_activeInHierarchy` up to date all the way down, and then runs the hooks that follow from it.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag{kUntagged};
    mutable Transform _transform{*this};
    Object* _holder = nullptr;
    Scene* _scene = nullptr;  ///< Only of a hidden holder.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    HookSet _hooks;
    uint8_t _layer = kDefaultLayer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

template <class T>
T* Object::GetComponent() const
{
    for (const auto& component : _components)
        if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const
{
    std::vector<T*> all;
    for (const auto& component : _components)
        if (auto* found = dynamic_cast<T*>(component.get()))
            all.push_back(found);
    return all;
}

template <class T>
T* Object::GetComponentInChildren(Inactive inactive) const
{
    T* found = nullptr;
    Search([&](Object& object) { return (found = object.GetComponent<T>()) != nullptr; }, inactive);
    return found;
}

template <class T>
T* Object::GetComponentInParent(Inactive inactive) const
{
    for (const Object* object = this; object; object = object->parent())
        if (object == this || object->_activeInHierarchy || inactive == Inactive::Include)
            if (T* found = object->GetComponent<T>())
                return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(Inactive inactive) const
{
    std::vector<T*> all;
    ForEachInChildren<T>([&](T& found) { all.push_back(&found); }, inactive);
    return all;
}

template <class T, class Visit>
void Object::ForEachInChildren(const Visit& visit, Inactive inactive) const
{
    const auto visitEach = [&](Object& object) {
        for (auto& component : object.components())
            if (auto* found = dynamic_cast<T*>(&component))
                visit(*found);
        return false;
    };
    Search(visitEach, inactive);
}

}
