/*
 * Checks small helpers that share no state with each other: a curve, the crossing of two line
 * segments, a weighted draw, the hashing of enum names for an animator, and a component that
 * follows a target. The first three are plain calculations tested without a world. The other two
 * need the world fixture, for its log or its frames.
 */
#include <cmath>

#include "CoreTestSupport.hpp"
#include "core/utilities/AnimatorEnumHasher.hpp"
#include "core/utilities/Curve.hpp"
#include "core/utilities/Dropper.hpp"
#include "core/utilities/FollowTarget.hpp"
#include "core/utilities/LineSegment2f.hpp"
#include "engine/scene/GameObject.hpp"

using Morwick::Shared::Curve;
using Morwick::Utilities::LineSegment2f;

namespace {

TEST(CurveTest, LinearBetweenPointsAndFlatBeyondThem) {
    const Curve curve({{15, 1}, {5, 0}, {25, 2}});  // Given out of order: sorted by time.
    struct Case {
        float time, value;
    };
    // Time 10 lies halfway between the points (5, 0) and (15, 1), which gives 0.5, and time 20
    // halfway between (15, 1) and (25, 2), which gives 1.5. Times 0 and 30 lie outside and take
    // the value of the nearest end.
    for (Case c : {Case{0, 0}, Case{5, 0}, Case{10, 0.5f}, Case{15, 1}, Case{20, 1.5f}, Case{30, 2}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    }
    EXPECT_FLOAT_EQ(Curve({{3, 7}}).Evaluate(-100), 7);
    EXPECT_FLOAT_EQ(Curve({{10, 1}, {10, 3}}).Evaluate(10), 1) << "equal times: the first given wins";
    EXPECT_FALSE(Curve::Point().IsValid);
}

TEST(LineSegmentTest, IntersectsInTheGroundPlaneKeepingTheFirstStartHeight) {
    const LineSegment2f first({0, 0, 0}, {2, 0, 0});
    // Lies at height 5, while the crossing is reported at height 0, that of the first segment's
    // start. Height plays no part in whether the two meet.
    const LineSegment2f second({1, 5, -1}, {1, 5, 1});
    Engine::Vector3 point;
    float t = 0, u = 0;
    ASSERT_TRUE(first.TryIntersect(second, point, t, u));
    EXPECT_EQ(point, Engine::Vector3(1, 0, 0));
    // The position along each segment as a fraction of its length: x = 1 is half of 0 to 2, and z
    // = 0 is half of -1 to 1.
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FLOAT_EQ(u, 0.5f);

    EXPECT_TRUE(first.TryIntersect(LineSegment2f({2, 0, 0}, {2, 0, 3}), point, t, u)) << "ends touch";
    EXPECT_FALSE(first.TryIntersect(LineSegment2f({3, 0, -1}, {3, 0, 1}), point, t, u));
    // The lines would cross at x = 3, and 3 / 2 = 1.5 lies past the end of the first segment.
    // Callers therefore have to look at the result before they use t, u or the point.
    EXPECT_FLOAT_EQ(t, 1.5f) << "written on a miss too";
    EXPECT_EQ(point, Engine::Vector3(0.0f));
    EXPECT_FALSE(first.TryIntersect(LineSegment2f({0, 0, 1}, {2, 0, 1}), point, t, u));
    EXPECT_TRUE(std::isnan(t) && std::isnan(u)) << "parallel";
}

struct Item : Morwick::Shared::IDroppable {
    explicit Item(int rate) : rate_(rate) {}
    int Rate() const override { return rate_; }
    int rate_;
};

TEST(DropperTest, TheFirstItemAlsoWinsADrawOfZero) {
    Item none(0), ten(10);
    Item* items[] = {&none, &ten};
    Morwick::Shared::Dropper<Item> dropper(items);
    EXPECT_EQ(dropper.Total(), 10);
    // The rates add up to 10 and the draw runs from 0 to 9. A draw of 0 goes to the first item
    // even though its rate is 0, and 1 to 9 go to the second.
    EXPECT_EQ(dropper.SelectAt(0), &none);
    for (int r = 1; r < 10; ++r) EXPECT_EQ(dropper.SelectAt(r), &ten) << r;

    // A fixed seed makes the draws repeatable. One draw in ten should be 0, so about 100 of 1000
    // are expected, and the bounds leave 40 on either side.
    Engine::Random random(7);
    int first = 0;
    for (int i = 0; i < 1000; ++i) first += dropper.Select(random) == &none ? 1 : 0;
    EXPECT_GT(first, 60);
    EXPECT_LT(first, 140);

    Item zeroA(0), zeroB(0);
    Item* zeros[] = {&zeroA, &zeroB};
    // With a total of 0 the first item is still chosen; only an empty list gives null.
    EXPECT_EQ(Morwick::Shared::Dropper<Item>(zeros).Select(random), &zeroA);
    EXPECT_EQ(Morwick::Shared::Dropper<Item>(std::span<Item* const>{}).Select(random), nullptr);
}

enum class Param { Speed, Jump, Kick, Count };
struct FakeAnimator {
    int parameters;
    int ParameterCount() const { return parameters; }
    // Simple enough to work out by hand: "Jump" has 4 letters, so its hash is 400 plus the code of
    // 'J'. The name must not be empty.
    static int StringToHash(std::string_view name) { return static_cast<int>(name.size()) * 100 + name[0]; }
};

}  // namespace

namespace Morwick::Utilities {
// A specialization has to stand in the namespace of its template, so the unnamed namespace is
// closed before it and opened again after it. It must also come before the first use with Param.
template <>
struct EnumNames<Param> {
    static constexpr EnumName<Param> entries[] = {
        {Param::Speed, "Speed"}, {Param::Jump, "Jump"}, {Param::Kick, "Kick"}, {Param::Count, "Count"}};
};
}  // namespace Morwick::Utilities

namespace {

class HasherTest : public CoreTest::WorldTest {};

TEST_F(HasherTest, HashesEveryMemberButTheCountAndWarnsOnAMismatch) {
    using Morwick::Utilities::AnimatorEnumHasher;
    auto hashes = AnimatorEnumHasher::GetHashes<Param>(FakeAnimator{3});
    // Four names are listed but three hashes come back, because Count is left out. Three is also
    // what the animator's parameter count is compared with.
    ASSERT_EQ(hashes.size(), 3u);
    EXPECT_EQ(hashes[1], (std::pair<std::string, int>{"Jump", 400 + 'J'}));
    EXPECT_TRUE(Lines(Engine::Log::Level::Warning).empty());

    hashes = AnimatorEnumHasher::GetHashes<Param>(FakeAnimator{2});
    EXPECT_EQ(hashes.size(), 3u) << "still hashes every member";
    EXPECT_EQ(
        Lines(Engine::Log::Level::Warning),
        (std::vector<std::string>{
            "[AnimatorEnumHasher] Animator Parameter Count 2 doesnt match with the enum. You may need to fix it."}));
}

class FollowTargetTest : public CoreTest::WorldTest {};

TEST_F(FollowTargetTest, IgnoringTheTargetsHeightClimbsByTheOffsetEachFrame) {
    auto& target = Engine::GameObject::Create("target");
    target.GetTransform().SetPosition({3, 10, 4});
    auto& follower = Engine::GameObject::Create("follower").AddComponent<Morwick::Utilities::FollowTarget>();
    follower.SetTarget(&target.GetTransform());
    follower.offset = {1, 0.5f, 0};
    follower.ignoreY = true;
    Frames(2);
    // x and z are the target's plus the offset: 3 + 1 = 4 and 4 + 0 = 4. The height ignores the
    // target's 10 and adds 0.5 to the follower's own in each frame, so two frames make 1.0.
    EXPECT_EQ(follower.GetTransform().Position(), Engine::Vector3(4, 1.0f, 4));
    follower.ignoreY = false;
    Frames(1);
    // Now the target's height counts: 10 + 0.5 = 10.5, however far the follower had climbed.
    EXPECT_EQ(follower.GetTransform().Position(), Engine::Vector3(4, 10.5f, 4));
    Engine::GameObject::Destroy(&target);
    Frames(1);
    EXPECT_EQ(follower.GetTransform().Position(), Engine::Vector3(4, 10.5f, 4)) << "no target: stays put";
}

}  // namespace
