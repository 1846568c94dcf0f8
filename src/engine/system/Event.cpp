/*
 * Keeps an event's handlers in a shared list that is copied on write. A raise holds its own
 * reference to the list, which sends an edit made meanwhile to a fresh copy. Both removals look
 * for a match first, because Edit may have to copy the list.
 */
#include "engine/system/Event.h"

#include "engine/system/Failures.h"

#include <algorithm>

namespace qel {

bool EventBase::hasHandlers() const
{
    // all_of is true of an empty list, so one whose handlers were all removed counts as none.
    return _handlers && !std::ranges::all_of(*_handlers, &Handler::isOrphan);
}

void EventBase::Append(Handler handler)
{
    Edit().push_back(std::move(handler));
}

void EventBase::RemoveLast(Handle owner, Key method)
{
    if (!Holds([&](const Handler& handler) { return handler.owner == owner && handler.method == method; }))
        return;
    std::vector<Handler>& handlers = Edit();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.method == method;
    });
    // Edit drops orphans, so the match may have gone with them. base() points one past its
    // element, hence the step: a match at index 1 has base 2, and next(last).base() is 1.
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
}

void EventBase::RemoveOwnedBy(Handle owner)
{
    if (!Holds([&](const Handler& handler) { return handler.owner == owner; }))
        return;
    std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner; });
}

bool EventBase::Holds(FunctionRef<bool(const Handler&)> matches) const
{
    return _handlers && std::ranges::any_of(*_handlers, [&](const Handler& handler) { return matches(handler); });
}

void EventBase::ForEach(FunctionRef<void(void*)> call) const
{
    // The second reference keeps the callables alive even if a handler clears the event. A handler
    // removed during the raise still runs in it, unless its owner is gone.
    const auto snapshot = _handlers;
    if (!snapshot)
        return;
    for (const Handler& handler : *snapshot)
        if (!handler.isOrphan())
            Guarded(handler.owner, [&] { call(handler.callable.get()); });
}

std::vector<EventBase::Handler>& EventBase::Edit()
{
    if (!_handlers)
        _handlers = std::make_shared<std::vector<Handler>>();
    else if (_handlers.use_count() > 1)
        _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    std::erase_if(*_handlers, [](const Handler& handler) { return handler.isOrphan(); });
    return *_handlers;
}

}
