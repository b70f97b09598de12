/*
 * Checks two rules of Signal: a handler tied to an object stops with that object, and handlers may
 * connect or disconnect others while the signal is being raised.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "engine/scene/World.hpp"

namespace {

using namespace Engine;

class SignalTest : public ::testing::Test {
protected:
    void TearDown() override { World::Clear(); }
};

TEST_F(SignalTest, ADestroyedReceiverIsNeverCalled) {
    Signal<int> signal;
    GameObject& object = GameObject::Create("Listener");
    int calls = 0;
    signal.Connect(Ref<Object>(&object), [&](int) { ++calls; });
    signal(1);
    GameObject::Destroy(&object);  // Memory lives until the frame ends, but the handler must not run.
    signal(2);
    EXPECT_EQ(calls, 1);
    // The connection of the dead receiver is dropped as well as skipped, so the list is empty
    // again.
    EXPECT_TRUE(signal.Empty());
}

TEST_F(SignalTest, HandlersMayChangeTheListWhileItIsRaised) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared before the handlers because the first one captures both ids by reference and reads
    // them when it runs, after Connect has filled them in.
    Connection second = 0;
    Connection first = 0;
    first = signal.Connect([&] {
        calls.push_back("first");
        signal.Disconnect(first);   // Itself...
        signal.Disconnect(second);  // ...and one that has not run yet.
        signal.Connect([&] { calls.push_back("added"); });
    });
    second = signal.Connect([&] { calls.push_back("second"); });
    signal.Connect([&] { calls.push_back("third"); });
    signal();
    // A handler added during a raise waits for the next one, where it runs after those already
    // connected.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    signal();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
}

}  // namespace
