/*
 * Builds, moves, copies and switches the tree of objects, in which a holder owns its children
 * through `_children` and each child points back through `_holder`. Whether an object is active is
 * kept in `_activeInHierarchy`, which follows from its own switch and its holder's state.
 * SetActive and MoveUnder bring it up to date through RefreshActivity, which settles the flags of
 * the whole subtree before it reconciles any component. A copy is made in two passes under a
 * dormant holder, first the shape and then the fields.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Failures.h"

namespace qel {
namespace {

/// Looks from the back, where the short-lived ones are.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, T& owned)
{
    const auto place =
        std::find_if(owners.rbegin(), owners.rend(), [&](const auto& owner) { return owner.get() == &owned; });
    std::unique_ptr<T> taken = std::move(*place);
    // A reverse iterator's base is one past its element, hence the step: in a list of 5, the match
    // at index 3 has base 4, and the next one has base 3. `owned` must be in the list.
    owners.erase(std::next(place).base());
    return taken;
}

}

void Object::Describe(TypeBuilder<Object>& type)
{
    type.Operation("SetActive", &Object::SetActive)
        .Operation("Destroy", static_cast<void (Object::*)()>(&Object::Destroy));
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name)
{
    return Scenes::Get().active().holder().AddChild(std::move(name));
}

std::unique_ptr<Object> Object::MakeHolder(Scene* scene)
{
    std::unique_ptr<Object> holder(new Object({}));
    holder->_scene = scene;
    // This keeps everything below inactive, whatever its own switch says, until the holder is
    // switched on.
    holder->_activeSelf = false;
    return holder;
}

void Object::setLayer(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return Log::Error(*this, "There is no layer {}", layer);
    // The new layer is in place before the hooks run, and setting the same layer again calls none.
    if (std::exchange(_layer, uint8_t(layer)) != layer)
        NotifyAll(&Component::OnLayerChanged);
}

void Object::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActivity();
}

void Object::Destroy()
{
    World::Get().Doom(*this);
}

void Object::Destroy(float seconds)
{
    World::Get().Doom(*this, Time::now() + seconds);
}

Scene* Object::scene() const
{
    return _holder ? _holder->scene() : _scene;
}

std::string Object::DebugName() const
{
    return parent() ? parent()->DebugName() + '/' + _name : _name;
}

Object& Object::AddChild(std::string name)
{
    Object& child = *_children.emplace_back(new Object(std::move(name)));
    child._holder = this;
    // The flag can be copied without a refresh, since a new object is switched on and has no
    // components to tell.
    child._activeInHierarchy = _activeInHierarchy;
    NotifyAll(&Component::OnChildrenChanged);
    return child;
}

Object* Object::FindChild(std::string_view path) const
{
    // For "arm/hand" the name is "arm" and `path` keeps "hand". Siblings may share a name, so if
    // one "arm" has no "hand" below it, the next is tried.
    const std::string_view name = TakeUntil(path, '/');
    for (Object& child : children())
        if (child._name == name)
            if (Object* found = path.empty() ? &child : child.FindChild(path))
                return found;
    return nullptr;
}

Object* Object::Search(FunctionRef<bool(Object&)> visit, Inactive inactive) const
{
    // A hidden holder has no holder itself, so it is not visited, though its children are.
    if (Object& self = _transform.object(); _holder && visit(self))
        return &self;
    for (Object& child : children())
        if (child._activeSelf || inactive == Inactive::Include)
            if (Object* found = child.Search(visit, inactive))
                return found;
    return nullptr;
}

Component& Object::AddComponent(const TypeInfo& type)
{
    if (!type.makeComponent)
        throw std::logic_error(type.name + " cannot be added as a component");
    Component& component = *_components.emplace_back(type.makeComponent());
    component._object = this;
    component._type = &type;
    // Erase does not take these bits away again, so here a bit means only that some component may
    // have the hook.
    _hooks.bits |= component._hooks.bits;
    // Comes last, because hooks that run from here may already ask for the object, its type and
    // its components.
    component.Reconcile();
    return component;
}

Component* Object::GetComponent(std::string_view typeName) const
{
    for (Component& component : components())
        if (component.type().IsA(typeName))
            return &component;
    return nullptr;
}

void Object::Erase(Component& component)
{
    Take(_components, component);
}

void Object::NotifyEach(Hook hook, FunctionRef<void(Component&)> call) const
{
    // By index, over those there are now: a hook may add a component, which may move the list and is not told.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _components.size(); i < count; ++i)
        if (Component& component = *_components[i]; component._hooks.Has(hook) && component.isActiveAndEnabled())
            Guarded(component.handle(), [&] { call(component); });
}

void Object::NotifyAll(void (Component::*hook)()) const
{
    for (Component& component : components())
        if (component.isActiveAndEnabled())
            component.Call(hook);
}

std::unique_ptr<Object> Object::Detach()
{
    return Take(std::exchange(_holder, nullptr)->_children, *this);
}

void Object::MoveUnder(Object& holder, Keep keep)
{
    if (&holder == _holder)
        return;
    if (holder._transform.IsChildOf(_transform))
        return Log::Error(*this, "Cannot be moved under itself");

    // Both are read before Detach, while the transform still hangs under the old holder.
    const Pose pose = _transform.pose();
    const Vec3 scale = _transform.scale();
    Object& previous = *_holder;
    holder._children.push_back(Detach());
    _holder = &holder;
    _transform.Moved();
    if (keep == Keep::WorldPose) {
        _transform.setPose(pose);
        _transform.setScale(scale);
    }

    const bool wasActive = _activeInHierarchy;
    RefreshActivity();
    // An object that only becomes active through the move is not told of a new parent. The lambda
    // returns false so that Search goes on through the whole subtree.
    if (wasActive)
        Search([](Object& moved) { return moved.NotifyAll(&Component::OnParentChanged), false; });
    previous.NotifyAll(&Component::OnChildrenChanged);
    holder.NotifyAll(&Component::OnChildrenChanged);
}

Object& Object::CopyInto(Object& dormantHolder) const
{
    Remap remap;
    // Every copy must exist before fields are copied, since a field may refer to a component that
    // comes later in the tree.
    Object& copy = CopyShapeInto(dormantHolder, remap);
    const auto copyFields = [&](Component& original) {
        // The cast to void* gives the address of the complete object, whichever base the pointer
        // was to.
        original.type().CopyFields(remap, dynamic_cast<void*>(&original), dynamic_cast<void*>(remap.CopyOf(&original)));
    };
    ForEachInChildren<Component>(copyFields, Inactive::Include);
    return copy;
}

Object& Object::CopyShapeInto(Object& holder, Remap& remap) const
{
    Object& copy = holder.AddChild(_name);
    copy._tag = _tag;
    copy._layer = _layer;
    // Set directly, without a refresh: under a dormant holder the copy stays inactive, so its
    // components are not woken before their fields are filled.
    copy._activeSelf = _activeSelf;
    copy._transform._local = _transform._local;
    copy._transform._localScale = _transform._localScale;

    remap.Add(*this, copy);
    remap.Add(_transform, copy._transform);
    for (const Component& component : components())
        remap.Add(component, copy.AddComponent(component.type()));
    for (const Object& child : children())
        child.CopyShapeInto(copy, remap);
    return copy;
}

void Object::RefreshActivity()
{
    // One list serves every refresh on the thread, each its own end of it, since a hook may switch other objects.
    thread_local std::vector<Component*> affected;
    // If this refresh holds entries 0 to 4 and a hook starts another, that one begins at 5 and
    // cuts the list back to 5. Indices stay good when the list grows and moves.
    const size_t first = affected.size();
    SpreadActivity(affected);
    const size_t last = affected.size();
    try {
        // Order counts across the whole subtree: a child's Engine component comes before its
        // parent's Normal one. Within one order, parents come first.
        for (int order = 0; order < kHookOrderCount; ++order)
            for (size_t i = first; i < last; ++i)
                if (affected[i]->_order == HookOrder(order))
                    affected[i]->Reconcile();
    } catch (...) {
        affected.resize(first);
        throw;
    }
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected)
{
    const bool active = _activeSelf && !_dying && (!_holder || _holder->_activeInHierarchy);
    // If this flag stays the same, none below can change either, so the subtree is skipped.
    // Switching on a child of an inactive parent ends here, and takes effect once the parent is
    // activated.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (Component& component : components())
        affected.push_back(&component);
    for (Object& child : children())
        child.SpreadActivity(affected);
}

}
