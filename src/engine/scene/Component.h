#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace qel {

class Collider;
struct Collision;

/// One piece of an object's behaviour.
///
/// A hook is found by being overridden, and a component costs nothing in a phase whose hook it does not have.
/// An exception that leaves a hook is logged and counted, and the frame goes on. Keep a Ref across frames, never a
/// pointer. The constructor runs before the component has an object, and for templates too: it should do no more than
/// set defaults.
class Component : public Tracked {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// A class declares its own to run its hooks before or after others'.
    static constexpr HookOrder kHookOrder = HookOrder::Normal;

    Object& object() const { return *_object; }
    Transform& transform() const { return _object->transform(); }
    const std::string& name() const { return _object->name(); }
    const TypeInfo& type() const { return *_type; }
    std::string DebugName() const override;

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// True from its OnEnable until its OnDisable.
    bool isActiveAndEnabled() const { return _running; }

    /// Removes this component alone, later in the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const
    {
        return _object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const
    {
        return _object->GetComponentInParent<T>(inactive);
    }

    /// Runs it at once, up to its first wait. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A described field by name. Whoever writes through it calls FieldsChanged afterwards.
    FieldPointer FindField(std::string_view path) { return _type->FindField(dynamic_cast<void*>(this), path); }
    void FieldsChanged();

    /// Called by the cooker alone, once all fields of the scene or template are in place. To fail the build, throw a
    /// ContentError that says what is wrong. The cooker adds where.
    virtual void Check() const {}

    // Life

    /// Once, when its object is first active, even if it is disabled. All authored fields are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, at the start of the first frame that finds it enabled, and before any of the hooks for every frame.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}

    /// Only if OnCreate has run.
    virtual void OnDestroy() {}

    // Every frame. These and all below reach it only while it is active and enabled.

    /// Before each step of physics.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}

    /// After routines, directors and animators.
    virtual void OnLateFrame() {}

    /// Only with --debug: the place to draw what an editor would show.
    virtual void OnDrawDebug() {}

    // Changes

    /// It or a parent has moved. This is called in the middle of the move: make a note, and do nothing else.
    virtual void OnTransformChanged() {}

    /// It or a parent has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// A field was set by name or animated.
    virtual void OnFieldsChanged() {}

    // Contacts, of the colliders on its object and of those that belong to the rigid body on its object.

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class Object;
    friend class World;
    friend class Routines;
    template <class T>
    friend std::unique_ptr<Component> MakeComponent();

    enum class Life : uint8_t { Unborn, Creating, Created, Dead };

    /// Runs whichever hooks bring it in line with its own switch and its object's. Safe to call from any of them.
    void Reconcile();
    void Die();
    void Call(void (Component::*hook)());

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<uint32_t, kListedHookCount> _placeInList{};
    HookSet _hooks;
    HookOrder _order = HookOrder::Normal;
    Life _life = Life::Unborn;
    bool _enabled = true;
    bool _running = false;
    bool _awaitsFirstFrame = false;
    bool _mayHaveRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent()
{
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_order = T::kHookOrder;

    // &T::OnFrame is a pointer to a member of Component unless some class in between has its own.
#define QEL_FIND_HOOK(name)                                                                                            \
    component->_hooks.Set(                                                                                             \
        Hook::name, !requires { requires std::is_same_v<decltype(&T::On##name), decltype(&Component::On##name)>; })
    QEL_FIND_HOOK(PhysicsStep);
    QEL_FIND_HOOK(Frame);
    QEL_FIND_HOOK(LateFrame);
    QEL_FIND_HOOK(DrawDebug);
    QEL_FIND_HOOK(FirstFrame);
    QEL_FIND_HOOK(TransformChanged);
    QEL_FIND_HOOK(CollisionEnter);
    QEL_FIND_HOOK(CollisionStay);
    QEL_FIND_HOOK(CollisionExit);
    QEL_FIND_HOOK(TriggerEnter);
    QEL_FIND_HOOK(TriggerStay);
    QEL_FIND_HOOK(TriggerExit);
#undef QEL_FIND_HOOK

    component->_awaitsFirstFrame = component->_hooks.Has(Hook::FirstFrame);
    return component;
}

}
