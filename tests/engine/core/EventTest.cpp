/*
 * Checks the order in which events call their listeners, how listeners are removed, and what
 * happens when a listener changes or destroys the event during a call. The listeners write to a
 * log or counter that the test then compares with the expected sequence.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Listener
{
    std::vector<std::string>* Log;
    std::string Name;
    void OnFired() { Log->push_back(Name); }
    void OnValue(int inValue) { Log->push_back(Name + std::to_string(inValue)); }
};
} // namespace

TEST(EventTest, CallsListenersInAddOrderAndRemovesByIdentity)
{
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Event<int> event;
    event.AddListener(&a, &Listener::OnValue);
    event.AddListener(&b, &Listener::OnValue);
    // A lambda cannot be compared with another, so its token is the way to remove it; a method
    // listener is found by object and method.
    ListenerToken token =
        event.AddListener([&](int inValue) { log.push_back("l" + std::to_string(inValue)); });
    event.Invoke(1);
    event.RemoveListener(&a, &Listener::OnValue);
    event.RemoveListener(token);
    event.RemoveListener(&a, &Listener::OnValue); // absent: nothing happens
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "l1", "b2"}));
}

TEST(EventTest, SameTargetWithAnotherMethodIsAnotherListener)
{
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Action event;
    event.AddListener(&a, &Listener::OnFired);
    Event<int> other;
    other.AddListener(&a, &Listener::OnValue);
    other.RemoveListener(&a, &Listener::OnValue);
    event.Invoke();
    other.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(EventTest, ListenersAddedDuringRaiseWaitForNextRaiseAndRemovedOnesAreSkipped)
{
    std::vector<std::string> log;
    Action event;
    // Captured by reference, because it gets its value only after the first listener has been
    // added.
    ListenerToken second;
    event.AddListener(
        [&]
        {
            log.push_back("first");
            event.RemoveListener(second);
            event.AddListener([&] { log.push_back("added"); });
        });
    second = event.AddListener([&] { log.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    event.Invoke();
    // The second raise adds another listener too, but only the one from the first raise runs.
    // Removing second again changes nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, ListenerMayDestroyTheEventsOwner)
{
    struct Owner
    {
        Action OnDone;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    // Destroys the event in the middle of its own raise. The second listener must still run, so
    // the raise cannot rely on the event's storage.
    owner->OnDone.AddListener([&] { owner.reset(); });
    owner->OnDone.AddListener([&] { ++calls; });
    owner->OnDone.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, RaisingWithoutListenersDoesNothing)
{
    Action event;
    event.Invoke();
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(SceneEventTest, RemoveAllKeepsListenersWiredAtBuildTime)
{
    std::vector<std::string> log;
    SceneEvent<> event;
    event.AddListener([&] { log.push_back("runtime"); });
    event.AddPersistentListener([&] { log.push_back("wired"); });
    event.Invoke();
    event.RemoveAllListeners();
    event.Invoke();
    // The persistent listener runs first although it was added last.
    EXPECT_EQ(log, (std::vector<std::string>{"wired", "runtime", "wired"}));
    EXPECT_EQ(event.PersistentListenerCount(), 1u);
    EXPECT_EQ(event.RuntimeListenerCount(), 0u);
}
