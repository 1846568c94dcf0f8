#include "engine/scene/World.h"

#include "engine/system/Failures.h"

namespace qel {
namespace {

/// What first-frame hooks create gets its own in the same frame, but an endless chain must not hang it.
constexpr int kMostGenerations = 16;

/// Components lie all over the heap. Asking for them this many calls ahead hides the wait for memory.
constexpr size_t kLookAhead = 64;

}

void World::Enlist(Component& component)
{
    for (int hook = 0; hook < kListedHookCount; ++hook) {
        if (component._hooks.Has(Hook(hook))) {
            List& list = ListOf(component, hook);
            component._placeInList[hook] = uint32_t(list.members.size());
            list.members.push_back(&component);
        }
    }
    if (component._awaitsFirstFrame)
        _newcomers.emplace_back(component);
}

void World::Delist(Component& component)
{
    for (int hook = 0; hook < kListedHookCount; ++hook) {
        if (component._hooks.Has(Hook(hook))) {
            List& list = ListOf(component, hook);
            list.members[component._placeInList[hook]] = nullptr;
            ++list.gaps;
        }
    }
}

void World::RunFirstFrames()
{
    for (int generation = 0; generation < kMostGenerations && !_newcomers.empty(); ++generation) {
        const size_t count = _newcomers.size();
        for (int order = 0; order < kHookOrderCount; ++order) {
            for (size_t i = 0; i < count; ++i) {
                Component* component = _newcomers[i].get();
                if (component && component->_order == HookOrder(order) && component->_running &&
                    std::exchange(component->_awaitsFirstFrame, false))
                    component->Call(&Component::OnFirstFrame);
            }
        }
        _newcomers.erase(_newcomers.begin(), _newcomers.begin() + ptrdiff_t(count));
    }

    // Also for the lists that are not being run, which would otherwise grow without end.
    for (int hook = 0; hook < kListedHookCount; ++hook)
        for (List& list : _lists[hook])
            CloseGaps(list, Hook(hook));
}

void World::Run(Hook hook)
{
    for (const List& list : _lists[int(hook)]) {
        switch (hook) {
        case Hook::PhysicsStep: Walk<&Component::OnPhysicsStep>(list); break;
        case Hook::Frame: Walk<&Component::OnFrame>(list); break;
        case Hook::LateFrame: Walk<&Component::OnLateFrame>(list); break;
        default: Walk<&Component::OnDrawDebug>(list); break;
        }
    }
}

template <void (Component::*Call)()>
void World::Walk(const List& list)
{
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        if (i + kLookAhead < count) {
            const auto* ahead = reinterpret_cast<const char*>(list.members[i + kLookAhead]);
            if (ahead) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + sizeof(Component));
            }
        }

        Component* component = list.members[i];
        if (!component || component->_awaitsFirstFrame)
            continue;
        try {
            (component->*Call)();
        } catch (...) {
            Failures::ReportCurrent(component->handle());
        }
    }
}

void World::CloseGaps(List& list, Hook hook)
{
    if (list.gaps * 4 <= list.members.size())
        return;
    std::erase(list.members, nullptr);
    list.gaps = 0;
    for (uint32_t place = 0; Component * component : list.members)
        component->_placeInList[int(hook)] = place++;
}

void World::DestroyDoomed()
{
    std::erase_if(_timedObjects, [this](const Timed& timed) {
        if (!timed.object)
            return true;
        if (timed.due > Time::now())
            return false;
        _doomedObjects.push_back(timed.object);
        return true;
    });

    // The last hooks may doom more, so the lists grow while they are walked.
    size_t nextComponent = 0;
    size_t nextObject = 0;
    while (nextComponent < _doomedComponents.size() || nextObject < _doomedObjects.size()) {
        if (nextComponent < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[nextComponent++].get()) {
                component->Die();
                component->object().Erase(*component);
            }
        } else if (Object* object = _doomedObjects[nextObject++].get()) {
            Retire(*object);
            const Object& holder = *object->_holder;
            object->Detach().reset();
            holder.NotifyAll(&Component::OnChildrenChanged);
        }
    }
    _doomedComponents.clear();
    _doomedObjects.clear();
}

void World::Retire(Object& top)
{
    top._dying = true;
    top.RefreshActivity();

    const auto isWithin = [&](const Object* object) {
        while (object && object != &top)
            object = object->_holder;
        return object != nullptr;
    };

    // A last hook may also move something in, so go round until nothing is left alive.
    std::vector<Component*> alive;
    do {
        alive.clear();
        top.ForEachInChildren<Component>(
            [&](Component& component) {
                if (component._life != Component::Life::Dead)
                    alive.push_back(&component);
            },
            Inactive::Include);

        // The engine's components go last, so that the others can use them to the end.
        for (int order = kHookOrderCount - 1; order >= 0; --order) {
            for (Component* component : alive) {
                if (component->_order == HookOrder(order) && isWithin(component->_object)) {
                    component->Die();
                    Doom(*component);  // In case its object is moved out after all.
                }
            }
        }
    } while (!alive.empty());
}

}
