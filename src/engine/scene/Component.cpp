/*
 * Moves a component through its life. Changes to its switch or fields, and its death, all go
 * through Reconcile, which compares the state it should have with the one it has and calls the
 * hooks that lie between.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routines.h"
#include "engine/scene/World.h"
#include "engine/system/Failures.h"

namespace qel {

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Field("enabled", &Component::_enabled).Operation("setEnabled", &Component::setEnabled);
}

std::string Component::DebugName() const
{
    return _object->DebugName() + ':' + _type->name;
}

void Component::setEnabled(bool enabled)
{
    _enabled = enabled;
    Reconcile();
}

void Component::Destroy()
{
    World::Get().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_object->isActiveInHierarchy() || _life == Life::Dead) {
        Log::Warning(*this, "A routine was not started, because its object is inactive");
        return {};
    }
    // Lets StopAllRoutines skip the search for components that never started one.
    _mayHaveRoutines = true;
    return Routines::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(_mayHaveRoutines, false))
        Routines::Get().StopAllOf(*this);
}

void Component::FieldsChanged()
{
    Reconcile();
    if (_running)
        Call(&Component::OnFieldsChanged);
}

void Component::Reconcile()
{
    // Only an inactive object stops routines here; disabling the component alone does not.
    if (!_object->isActiveInHierarchy()) {
        StopAllRoutines();
    } else if (_life == Life::Unborn) {
        // Set before the hook, so that a Reconcile from within OnCreate neither creates twice nor
        // enables too early.
        _life = Life::Creating;
        Call(&Component::OnCreate);
        _life = Life::Created;
    }

    // Asked again, because OnCreate may have switched off the component or its object.
    const bool shouldRun = _life == Life::Created && _enabled && _object->isActiveInHierarchy();
    // Stored before the hooks run, so a nested call sees the new state and does not repeat them.
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        World::Get().Enlist(*this);
        Call(&Component::OnEnable);
    } else {
        World::Get().Delist(*this);
        Call(&Component::OnDisable);
    }
}

void Component::Die()
{
    // Being dead rules out running, so Reconcile calls OnDisable, if it is due, before OnDestroy.
    const bool wasCreated = std::exchange(_life, Life::Dead) == Life::Created;
    Reconcile();
    StopAllRoutines();
    if (wasCreated)
        Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)())
{
    Guarded(handle(), [&] { (this->*hook)(); });
}

}
