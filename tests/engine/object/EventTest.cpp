/*
 * Checks how Event calls, adds and removes listeners, also when they change or destroy things
 * during the call. Listeners are registered together with an owner object, whose death ends the
 * registration.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Counter : Object {
    void Count(int amount) { total += amount; }

    int total = 0;
};

TEST(EventTest, ListenersRunOverASnapshotButTheDeadAreSkipped) {
    auto event = std::make_unique<Event<int>>();
    Counter first, leaves, joins;
    auto dies = std::make_unique<Counter>();
    int callsOfTheDead = 0;

    // Runs first and upsets everything the call still needs: it removes one listener, adds
    // another, destroys a third's owner and finally the event itself.
    event->Add(&first, [&] {
        event->Remove(&leaves, &Counter::Count);
        event->Add(&joins, &Counter::Count);
        dies.reset();
        event.reset();
    });
    event->Add(dies.get(), [&] { ++callsOfTheDead; });
    event->Add(&leaves, &Counter::Count);
    (*event)(5);

    // Removed during the call, yet still in the snapshot.
    EXPECT_EQ(leaves.total, 5);
    EXPECT_EQ(joins.total, 0);
    EXPECT_EQ(callsOfTheDead, 0);
}

TEST(EventTest, AllListenersShareTheOutputArguments) {
    Event<int&, const int&> event;
    Counter first, second;
    event.Add(&first, [](int& total, const int& step) { total += step; });
    event.Add(&second, [](int& total, const int&) { total *= 10; });
    int total = 1;
    event(total, 2);
    // In order of registration: (1 + 2) * 10 = 30. The other way round would give 12.
    EXPECT_EQ(total, 30);
}

TEST(EventTest, DuplicatesCountAndRemovalTakesOne) {
    Event<int> event;
    {
        Counter counter;
        // Removing what was never added does nothing.
        event.Remove(&counter, &Counter::Count);
        for (int i = 0; i < 3; ++i) event.Add(&counter, &Counter::Count);
        event.Remove(&counter, &Counter::Count);
        event(1);
        EXPECT_EQ(counter.total, 2);
    }
    // The counter has left its scope and taken its two remaining registrations with it.
    EXPECT_FALSE(event.HasListeners());
}

}
