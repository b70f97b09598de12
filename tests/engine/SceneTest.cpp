/*
 * Tests the object world as a game sees it: callback order, activity along the parent chain,
 * references to destroyed objects, scene loading, component lookup and transforms. Components that
 * log their callbacks write into one shared list, which tests compare with the expected order.
 * Runtime::RunFrame drives what belongs to a frame, while creating, activating and destroying take
 * effect within the call. World and Time are shared by the process, so the fixture resets them
 * before each test and clears the world after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"

using namespace Engine;

namespace {

// Shared by the Recorder components of a test, so the order across several objects could be read
// from it too; the fixture empties it.
std::vector<std::string> calls;

// Logs its callbacks as "id.Callback" in the order they arrive.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Overrides no callback, so its callback mask must be empty.
struct Quiet : Component {};

class SceneTest : public ::testing::Test {
protected:
    // The list is emptied last, so that anything logged while the world is being cleared does not
    // reach the test.
    void SetUp() override {
        World::Clear();
        Time::Reset();
        calls.clear();
    }
    void TearDown() override { World::Clear(); }
};

TEST_F(SceneTest, CallbacksRunInTheirOrder) {
    GameObject& object = GameObject::Create("a", nullptr, false);
    object.AddComponent<Recorder>("a");
    EXPECT_TRUE(calls.empty()) << "an inactive object does not wake its components";
    object.SetActive(true);
    Runtime::RunFrame(false);  // 1/60 s at a step of 0.02 s: no physics step yet.
    Runtime::RunFrame(false);  // 2/60 s: one step.
    GameObject::Destroy(&object);
    // The first frame brings Start, Update and LateUpdate without a physics step; in the second,
    // FixedUpdate comes before Update and Start is not repeated. The last two entries are logged
    // within Destroy, as no frame runs after it.
    std::vector<std::string> expected{"a.Awake",       "a.OnEnable", "a.Start",      "a.Update",    "a.LateUpdate",
                                      "a.FixedUpdate", "a.Update",   "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, OnlyOverriddenCallbacksAreListed) {
    EXPECT_EQ(Component::CallbacksOf<Quiet>(), 0);
    // The mask covers the callbacks that run with the frames. Recorder also overrides Awake, Start
    // and others, and these do not appear in it.
    EXPECT_EQ(Component::CallbacksOf<Recorder>(),
              Component::UpdateCallback | Component::FixedUpdateCallback | Component::LateUpdateCallback);
}

TEST_F(SceneTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    child.AddComponent<Recorder>("c");
    // Adding the component to an active object has already logged entries; they are dropped so
    // that only the two switches count.
    calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    // Reactivating brings OnEnable alone: Awake is not run a second time.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneTest, ActiveInHierarchyFollowsEveryChangeUpTheChainAfterItWasAsked) {
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root.GetTransform());
    GameObject& leaf = GameObject::Create("leaf", &middle.GetTransform());
    GameObject& off = GameObject::Create("off", nullptr, false);
    ASSERT_TRUE(leaf.ActiveInHierarchy());  // Asked once, so a stale answer would show below.
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy()) << "the root was switched off";
    // The leaf's own switch is not touched in this test until it is destroyed; each change of its
    // answer comes from what is above it.
    leaf.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(leaf.ActiveInHierarchy()) << "moved under another inactive object";
    off.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // Switching on the object that now holds the leaf does nothing for the middle, which is still
    // below the inactive root.
    EXPECT_FALSE(middle.ActiveInHierarchy());
    leaf.GetTransform().SetParent(&middle.GetTransform());
    EXPECT_FALSE(leaf.ActiveInHierarchy()) << "back under the switched-off root";
    root.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    GameObject::Destroy(&leaf);
    EXPECT_FALSE(leaf.ActiveInHierarchy()) << "a destroyed object is never active";
    EXPECT_TRUE(middle.ActiveInHierarchy());
}

TEST_F(SceneTest, StaleRefReadsEmptyAtOnceAndSlotReuseDoesNotRevive) {
    GameObject& object = GameObject::Create("a");
    Recorder& recorder = object.AddComponent<Recorder>("a");
    Ref<Recorder> ref(&recorder);
    Ref<GameObject> objectRef(&object);
    GameObject::Destroy(&object);
    // Both references read empty before a frame has run, so they follow the Destroy call and not
    // the release of the memory.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // The destroyed object is released by the end of this frame, which frees its slot for the next
    // one created.
    Runtime::RunFrame(false);
    GameObject& other = GameObject::Create("b");  // May take the freed slot.
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(Ref<GameObject>(&other).Get(), &other);
}

TEST_F(SceneTest, RefToAnInterfaceFollowsItsObject) {
    struct Speaker {
        virtual ~Speaker() = default;
        virtual int Say() = 0;
    };
    struct Talker : Component, Speaker {
        int Say() override { return 7; }
    };
    GameObject& object = GameObject::Create("a");
    // Speaker is not a Component itself, so the reference gets a pointer to another base of Talker
    // and must still notice when the object behind it is destroyed.
    Ref<Speaker> speaker(static_cast<Speaker*>(&object.AddComponent<Talker>()));
    EXPECT_EQ(speaker->Say(), 7);
    GameObject::Destroy(&object);
    EXPECT_FALSE(speaker);
}

TEST_F(SceneTest, SceneLoadKeepsPersistentObjectsAndFinishesInALaterFrame) {
    World::RegisterScene("One", [] { GameObject::Create("OneThing"); });
    World::RegisterScene("Two", [] { GameObject::Create("TwoThing"); });
    World::LoadSceneNow("One");
    // Marked to outlive a scene change, unlike OneThing, which belongs to scene One and must be
    // gone afterwards.
    GameObject::Create("Kept").DontDestroyOnLoad();
    bool done = false;
    // The flag is passed as an argument and not captured: the lambda object is gone after this
    // statement, while the arguments are kept in the coroutine's frame. The reference stays valid
    // because done outlives the task.
    Tasks::Start([](bool& flag) -> Task<> {
        co_await World::LoadScene("Two");
        flag = true;
    }(done));
    // Starting the task only requests the load. The scene changes during the next frame, and the
    // waiting task is resumed in that same frame.
    EXPECT_EQ(World::ActiveScene(), "One");
    Runtime::RunFrame(false);
    EXPECT_TRUE(done);
    EXPECT_EQ(World::ActiveScene(), "Two");
    EXPECT_EQ(World::FindRoot("OneThing"), nullptr);
    EXPECT_NE(World::FindRoot("Kept"), nullptr);
    EXPECT_NE(World::FindRoot("TwoThing"), nullptr);
}

}  // namespace

namespace {
// Empty types that differ by type alone, used to ask for components that are present, missing or
// destroyed.
struct Marker : Component {};
struct OtherMarker : Component {};
}  // namespace

TEST_F(SceneTest, LookupsFollowComponentsAddedAndDestroyed) {
    GameObject& object = GameObject::Create("looked up");
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    auto& first = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Marker>(), &first) << "a remembered miss is forgotten once one is added";
    auto& second = object.AddComponent<Marker>();
    // Component matches whatever is attached, and the Transform is there from the object's
    // creation, ahead of both markers.
    EXPECT_EQ(object.GetComponent<Component>(), &object.GetTransform()) << "the first of a base type";
    GameObject::Destroy(&first);
    EXPECT_EQ(object.GetComponent<Marker>(), &second) << "the next live one once the first is destroyed";
    // More types than the lookups have room for, asked in turn, still come back right.
    for (int round = 0; round < 3; ++round) {
        // The five types are asked in the same turn three times, so later rounds meet whatever
        // answers the earlier ones left behind.
        EXPECT_EQ(object.GetComponent<Marker>(), &second);
        EXPECT_EQ(object.GetComponent<OtherMarker>(), nullptr);
        EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(object.GetComponent<Quiet>(), nullptr);
        EXPECT_NE(object.GetComponent<Transform>(), nullptr);
    }
    GameObject::Destroy(&object);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr) << "nothing live on a destroyed object";
}

TEST_F(SceneTest, ADeepTransformSeesEveryMoveOfItsAncestors) {
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root.GetTransform());
    GameObject& leaf = GameObject::Create("leaf", &middle.GetTransform());
    Transform& tip = leaf.GetTransform();
    tip.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The second move finds the branch dirty already: the leaf must still see both.
    const uint64_t before = tip.Version();
    root.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // Reads the version but not the position, so the branch is not brought up to date between the
    // two moves of the root.
    const uint64_t once = tip.Version();
    root.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_NE(once, before);
    EXPECT_NE(tip.Version(), once);
    // The root at (2, 0, 0) plus the leaf's own offset of (0, 0, 1).
    EXPECT_EQ(tip.Position(), Vector3(2.0f, 0.0f, 1.0f));
    (void)tip.Position();  // Clean again; a move of the middle dirties only what is below it.
    middle.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    // The middle adds 3 in height to the (2, 0, 1) from before; the root above it must not move.
    EXPECT_EQ(tip.Position(), Vector3(2.0f, 3.0f, 1.0f));
    EXPECT_EQ(root.GetTransform().Position(), Vector3(2.0f, 0.0f, 0.0f));
}
