#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Runs the components' hooks, and destroys what was marked. Only the engine talks to it.
class World : public Service<World> {
public:
    void Enlist(Component& component);
    void Delist(Component& component);

    void RunFirstFrames();

    /// One of the listed hooks. A component that is enabled meanwhile waits for the next run.
    void Run(Hook hook);

    void Doom(Object& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    /// At the first destruction once the game time has reached `due`.
    void Doom(Object& object, double due) { _timedObjects.push_back({object, due}); }
    void DestroyDoomed();

    /// Runs the last hooks of everything in a hierarchy. What they move out of it is spared.
    /// No hook may be running, and the caller deletes the hierarchy afterwards.
    void Retire(Object& top);

private:
    /// Leaving makes a gap, so the order holds and the list can change while it is walked.
    struct List {
        std::vector<Component*> members;
        size_t gaps = 0;
    };

    template <void (Component::*Call)()>
    static void Walk(const List& list);
    static void CloseGaps(List& list, Hook hook);

    List& ListOf(const Component& component, int hook) { return _lists[hook][int(component._order)]; }

    List _lists[kListedHookCount][kHookOrderCount];
    std::vector<Ref<Component>> _newcomers;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;

    struct Timed {
        Ref<Object> object;
        double due = 0;
    };
    std::vector<Timed> _timedObjects;
};

}
