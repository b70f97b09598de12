/*
 * Checks the process-wide event bus by what its handlers write into one shared list, so that both
 * the fact and the order of calls can be compared. A test subscribes objects with a member
 * function, raises a record under a type and then compares the list. The fixture empties the list
 * before a test and takes its four listeners off the bus afterwards. The bus holds on to
 * subscriptions between tests, so a test that subscribes a plain local object has to take it off
 * again itself.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/scene/GameObject.hpp"

using namespace Morwick::Events;

namespace {

std::vector<std::string> calls;

struct Ping : IBaseEvent {
    int value = 0;
};
struct DerivedPing : Ping {};
struct Score : ValueEvent {
    int goals = 0;
};
// Must not be subscribed anywhere in this process. The first test raises it to show what happens
// for a type the bus has not had a handler for, and a type that was subscribed once, like Silent,
// behaves differently.
struct NeverRaised : IBaseEvent {};
struct Silent : IBaseEvent {};

struct Listener {
    std::string name;
    // Listeners to take off the bus whenever OnPing runs; null means none. The list belongs to the
    // test and has to live as long as raises can reach this listener.
    std::vector<Listener*>* unsubscribeOnCall = nullptr;
    Listener* subscribeOnCall = nullptr;

    void OnPing(const std::shared_ptr<Ping>& record) {
        // A record may be null, so it is tested before its value is read: listener A writes "A:1"
        // for a value of 1 and "A:null" for no record.
        calls.push_back(name + (record ? ":" + std::to_string(record->value) : ":null"));
        if (unsubscribeOnCall) {
            for (Listener* other : *unsubscribeOnCall) EventManager::UnSubscribe<Ping>(other, &Listener::OnPing);
        }
        if (subscribeOnCall) EventManager::Subscribe<Ping>(subscribeOnCall, &Listener::OnPing);
    }
    void OnScore(Score score) {
        calls.push_back(name + ":" + std::to_string(score.goals));
        // Changes this handler's own parameter only. If handlers shared one record, the next one
        // would write 99 instead of the raised value.
        score.goals = 99;
    }
    void Fail(const std::shared_ptr<Ping>&) { throw std::runtime_error("handler failed"); }
    void OnSilent(const std::shared_ptr<Silent>&) { calls.push_back(name); }
};

struct PingReceiver : Engine::Component {
    void OnPing(const std::shared_ptr<Ping>&) { calls.push_back("component"); }
};

class EventManagerTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        calls.clear();
    }
    void TearDown() override {
        // The bus lives for the process: leave it as the test found it.
        for (Listener* listener : {&a, &b, &c, &d}) {
            // One UnSubscribe removes one subscription, so duplicates need several rounds; three
            // are enough, as no test here subscribes a listener to the same method more than
            // twice. Rounds that find nothing to remove are part of the normal path.
            for (int i = 0; i < 3; ++i) {
                EventManager::UnSubscribe<Ping>(listener, &Listener::OnPing);
                EventManager::UnSubscribe<Score>(listener, &Listener::OnScore);
            }
            EventManager::UnSubscribe<Ping>(listener, &Listener::Fail);
        }
        // Makes the test that left a Ping handler behind fail, instead of some later test that
        // would be called through it.
        EXPECT_EQ(EventManager::Count<Ping>(), 0u);
        WorldTest::TearDown();
    }
    static void Raise(int value) {
        auto record = std::make_shared<Ping>();
        record->value = value;
        EventManager::Trigger<Ping>(record);
    }

    Listener a{"A"}, b{"B"}, c{"C"}, d{"D"};
};

TEST_F(EventManagerTest, NeverSubscribedTypeLogsOncePerRaiseButEmptiedTypeIsSilent) {
    EventManager::Trigger<NeverRaised>(nullptr);
    EventManager::Trigger<NeverRaised>(nullptr);
    const std::string full = "No callbacks found for typeof (anonymous namespace)::NeverRaised";
    EXPECT_EQ(CountLines(Engine::Log::Level::Info, full), 2);

    Listener silent{"S"};
    EventManager::Subscribe<Silent>(&silent, &Listener::OnSilent);
    EventManager::UnSubscribe<Silent>(&silent, &Listener::OnSilent);
    // Starts the log afresh, so that the emptiness check covers the raise of Silent alone.
    lines.clear();
    EventManager::Trigger<Silent>(nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, FullNameOfAnInterfaceRecord) {
    EventManager::Trigger<Morwick::UI::Events::MatchCompleteEvent>(nullptr);
    EXPECT_EQ(
        CountLines(Engine::Log::Level::Info, "No callbacks found for typeof Morwick::UI::Events::MatchCompleteEvent"),
        1);
}

TEST_F(EventManagerTest, DuplicatesAreCalledTwiceAndOneUnsubscribeRemovesOne) {
    EventManager::Subscribe<Ping>(&a, &Listener::OnPing);
    EventManager::Subscribe<Ping>(&a, &Listener::OnPing);
    Raise(1);
    EventManager::UnSubscribe<Ping>(&a, &Listener::OnPing);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "A:1", "A:2"}));
}

TEST_F(EventManagerTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    std::vector<Listener*> dropB{&b};
    a.unsubscribeOnCall = &dropB;
    a.subscribeOnCall = &d;
    EventManager::Subscribe<Ping>(&a, &Listener::OnPing);
    EventManager::Subscribe<Ping>(&b, &Listener::OnPing);
    EventManager::Subscribe<Ping>(&c, &Listener::OnPing);
    // This raise keeps to the handlers it began with: B is still called although A has just
    // removed it, and D, just added, is not. The next raise reaches A, C and D.
    Raise(1);
    // With the hooks left in place, the second raise would subscribe D once more.
    a.unsubscribeOnCall = nullptr;
    a.subscribeOnCall = nullptr;
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "B:1", "C:1", "A:2", "C:2", "D:2"}));
}

TEST_F(EventManagerTest, ANestedDispatchSeesRemovalsMadeBeforeItBegan) {
    // A removes B, then raises again from inside: the inner dispatch begins after the removal.
    struct Nester {
        Listener* victim;
        bool nested = false;
        void OnPing(const std::shared_ptr<Ping>& record) {
            calls.push_back("N:" + std::to_string(record->value));
            // Ends the recursion: the inner Trigger calls this handler again, and that second
            // entry must only write its line.
            if (nested) return;
            nested = true;
            EventManager::UnSubscribe<Ping>(victim, &Listener::OnPing);
            auto inner = std::make_shared<Ping>();
            inner->value = 2;
            EventManager::Trigger<Ping>(inner);
        }
    } nester{&b};
    EventManager::Subscribe<Ping>(&nester, &Nester::OnPing);
    EventManager::Subscribe<Ping>(&b, &Listener::OnPing);
    Raise(1);
    // The outer raise writes N:1, B is removed, and the inner raise reaches only N with 2. The
    // outer one then goes on with the handlers it began with, so B still gets 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"N:1", "N:2", "B:1"}));
    // The nester dies with this test and TearDown knows only the four listeners, so the bus would
    // otherwise keep a pointer to a dead object.
    EventManager::UnSubscribe<Ping>(&nester, &Nester::OnPing);
}

TEST_F(EventManagerTest, EmptyRecordsArriveAsNullAndTheKeyIsTheNamedType) {
    EventManager::Subscribe<Ping>(&a, &Listener::OnPing);
    EventManager::Trigger<Ping>(nullptr);
    EventManager::Trigger<DerivedPing>(std::make_shared<DerivedPing>());  // Not a Ping subscriber's business.
    // The type named in the call decides, not the type of the object: this one does reach A, with
    // the value left at 0.
    EventManager::Trigger<Ping>(std::make_shared<DerivedPing>());
    EXPECT_EQ(calls, (std::vector<std::string>{"A:null", "A:0"}));
}

TEST_F(EventManagerTest, EachHandlerOfAValueRecordGetsItsOwnCopy) {
    EventManager::Subscribe<Score>(&a, &Listener::OnScore);
    EventManager::Subscribe<Score>(&b, &Listener::OnScore);
    Score score;
    score.goals = 2;
    EventManager::Trigger<Score>(score);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2", "B:2"}));
}

TEST_F(EventManagerTest, AFailingHandlerStopsTheDispatchAndReachesTheCaller) {
    EventManager::Subscribe<Ping>(&a, &Listener::Fail);
    EventManager::Subscribe<Ping>(&b, &Listener::OnPing);
    // The failing handler comes first, so B is not reached and the exception leaves through
    // Trigger and Raise.
    EXPECT_THROW(Raise(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    // Still subscribed, it would throw again on the next raise before B had its turn.
    EventManager::UnSubscribe<Ping>(&a, &Listener::Fail);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:2"})) << "the bus is usable after a failure";
}

TEST_F(EventManagerTest, ADestroyedReceiverIsNeverCalled) {
    auto& object = Engine::GameObject::Create("receiver");
    auto& receiver = object.AddComponent<PingReceiver>();
    EventManager::Subscribe<Ping>(&receiver, &PingReceiver::OnPing);
    Raise(1);
    Engine::GameObject::Destroy(&object);  // Memory lives on until the frame ends; the handler must not run.
    // Raise 2 meets an object that is destroyed but still in memory, raise 3 one whose frame has
    // ended.
    Raise(2);
    Frames(1);
    Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"component"}));
    // Nobody unsubscribed the receiver: its subscription stopped counting because the object was
    // destroyed.
    EXPECT_EQ(EventManager::Count<Ping>(), 0u);
}

TEST_F(EventManagerTest, AReceiverDestroyedByAnEarlierHandlerOfTheSameDispatchIsSkipped) {
    auto& object = Engine::GameObject::Create("receiver");
    auto& receiver = object.AddComponent<PingReceiver>();
    struct Killer {
        Engine::GameObject* target;
        void OnPing(const std::shared_ptr<Ping>&) {
            calls.push_back("killer");
            Engine::GameObject::Destroy(target);
        }
    } killer{&object};
    // The killer has to be subscribed first, since handlers run in the order of subscription and
    // the receiver must still be waiting when its object is destroyed.
    EventManager::Subscribe<Ping>(&killer, &Killer::OnPing);
    EventManager::Subscribe<Ping>(&receiver, &PingReceiver::OnPing);
    Raise(1);
    // An unsubscribed handler still gets the raise in progress, but a destroyed receiver is
    // skipped at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
    EventManager::UnSubscribe<Ping>(&killer, &Killer::OnPing);
}

TEST_F(EventManagerTest, RecycledRecordsStayValidWhileAHandlerKeepsThem) {
    struct Passed : IBaseEvent {
        explicit Passed(int n) : number(n) {}
        int number;
    };
    struct Keeper {
        std::vector<std::shared_ptr<Passed>> kept;
        void OnPassed(const std::shared_ptr<Passed>& record) {
            // Records 0, 2 and 4 stay owned here, while 1, 3 and 5 lose their last owner after
            // their dispatch.
            if (record->number % 2 == 0) kept.push_back(record);
        }
    } keeper;
    EventManager::Subscribe<Passed>(&keeper, &Keeper::OnPassed);
    // Addresses for comparison only: the records they named are gone and must not be read through
    // them.
    std::vector<const void*> released;
    std::vector<std::unique_ptr<char[]>> elsewhere;
    for (int i = 0; i < 6; ++i) {
        auto record = MakeRecord<Passed>(i);
        for (const auto& kept : keeper.kept) EXPECT_NE(record.get(), kept.get()) << "a kept record's block came round";
        if (i % 2 == 1) released.push_back(record.get());
        // Moved rather than copied: a pointer still held here would keep an odd record's block in
        // use while the allocations below run, and they would prove nothing.
        EventManager::Trigger<Passed>(std::move(record));
        // Other allocations of every small size in between: the heap alone would hand them the freed block.
        for (size_t size = 8; size <= 128; size += 8) elsewhere.push_back(std::make_unique<char[]>(size));
    }
    EventManager::UnSubscribe<Passed>(&keeper, &Keeper::OnPassed);
    ASSERT_EQ(keeper.kept.size(), 3u);
    for (size_t i = 0; i < keeper.kept.size(); ++i) EXPECT_EQ(keeper.kept[i]->number, static_cast<int>(2 * i));
    // Each released record's block served the next one.
    EXPECT_EQ(keeper.kept[1].get(), released[0]);
    EXPECT_EQ(keeper.kept[2].get(), released[1]);
    for (size_t size = 8; size <= 128; size += 8) elsewhere.push_back(std::make_unique<char[]>(size));
    EXPECT_EQ(MakeRecord<Passed>(7).get(), released[2]);
}

}  // namespace
