/*
 * Tests events and the log's laziness. Listeners add up what they hear, so one total shows which
 * handlers ran and how often, even when handlers change the event during a raise.
 */
#include "support/EngineTest.h"

namespace qel {
namespace {

struct Listener : Tracked {
    void Hear(int value) { heard += value; }
    // A handler may leave out the event's argument. The 100 keeps its calls apart from those of
    // Hear in the total.
    void Notice() { heard += 100; }

    int heard = 0;
};

using Events = EngineTest;

TEST_F(Events, AHandlerAddedTwiceRunsTwiceAndRemovalTakesOne)
{
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Notice);
    event.Raise(1);
    // Two calls of Hear add 1 each and Notice adds 100.
    EXPECT_EQ(listener.heard, 102);

    event.Remove(&listener, &Listener::Hear);
    event.Raise(10);
    // One Hear is left, so 10 + 100 join the 102.
    EXPECT_EQ(listener.heard, 212);
    event.RemoveAll(&listener);
    EXPECT_FALSE(event.hasHandlers());
}

TEST_F(Events, AHandlerMayChangeOrDestroyAnythingOrThrow)
{
    engine();
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener removed, added;
    // This handler is added first so that it runs before the others, and it destroys the event
    // while that is still being raised.
    event->Add([&] {
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        doomed.reset();
        event.reset();
        throw std::runtime_error("and on top of that");
    });
    event->Add(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });
    event->Add(&removed, &Listener::Hear);

    event->Raise(1);
    // A raise goes through the handlers it began with: one removed midway still runs and one added
    // waits. Only a handler whose owner has died is skipped.
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(added.heard, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("and on top of that")));
}

struct Costly {
    int* formatted;
};

}
}

template <>
struct fmt::formatter<qel::Costly> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    // The count is kept behind a pointer because the argument arrives as const.
    auto format(const qel::Costly& costly, format_context& context) const { return ++*costly.formatted, context.out(); }
};

namespace qel {

TEST_F(Events, TheLogFormatsNothingWhileItIsOff)
{
    options.logAlwaysOn = false;
    engine();
    int formatted = 0;
    Log::Info("{0}", Costly{&formatted});
    Log::setEnabled(false);
    Log::Error("{0}", Costly{&formatted});
    // Only the Info call, made while the log was on, may format its argument.
    EXPECT_EQ(formatted, 1);
}

}
