/*
 * Feeds pointer events into RawInput by hand and checks the phases and button edges that come out.
 * RawInput::BeginFrame marks the frame boundary: it retires pointers that ended and clears the
 * edges of the frame before, so the events of a frame must follow it. The state is shared, which
 * is why the fixture resets it.
 */
#include <gtest/gtest.h>

#include "engine/input/RawInput.hpp"

namespace {

using namespace Engine;

class RawInputTest : public ::testing::Test {
protected:
    void SetUp() override { RawInput::Reset(); }
};

TEST_F(RawInputTest, FingersKeepTheirOwnPhasesAndLeaveAFrameAfterLifting) {
    RawInput::BeginFrame();
    RawInput::PointerDown(3, {10, 10});
    RawInput::PointerDown(7, {500, 20});
    ASSERT_EQ(RawInput::TouchCount(), 2);
    EXPECT_EQ(RawInput::Pointers()[0].id, 3);

    RawInput::BeginFrame();
    RawInput::PointerMove(7, {510, 25});
    RawInput::PointerUp(3, {10, 10});
    EXPECT_EQ(RawInput::FindPointer(3)->phase, PointerPhase::Ended);
    EXPECT_EQ(RawInput::FindPointer(7)->phase, PointerPhase::Moved);
    // The finger went down at (500, 20) and moved to (510, 25), hence (10, 5).
    EXPECT_EQ(RawInput::FindPointer(7)->delta, Vector2(10, 5));

    RawInput::BeginFrame();
    EXPECT_EQ(RawInput::FindPointer(3), nullptr);
    EXPECT_EQ(RawInput::FindPointer(7)->phase, PointerPhase::Stationary);
    EXPECT_EQ(RawInput::LastDevice(), "Touchscreen");
}

TEST_F(RawInputTest, AClickWithinOneFrameIsStillSeen) {
    RawInput::BeginFrame();
    RawInput::PointerMove(Pointer::MouseId, {100, 100});
    RawInput::PointerDown(Pointer::MouseId, {100, 100});
    RawInput::PointerUp(Pointer::MouseId, {100, 100});
    const Pointer* mouse = RawInput::FindPointer(Pointer::MouseId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->phase, PointerPhase::Ended);
    // Press and release are remembered for the frame apart from the held state, so both edges show
    // although the button is already up.
    EXPECT_TRUE(RawInput::MouseButtonDown(0));
    EXPECT_TRUE(RawInput::MouseButtonUp(0));
    EXPECT_FALSE(RawInput::MouseButton(0));

    RawInput::BeginFrame();
    EXPECT_FALSE(RawInput::MouseButtonDown(0));
    ASSERT_EQ(RawInput::FindPointer(Pointer::MouseId), nullptr);  // Ended pointers are retired...
    RawInput::PointerMove(Pointer::MouseId, {120, 100});
    EXPECT_EQ(RawInput::FindPointer(Pointer::MouseId)->phase, PointerPhase::Hover);  // ...and the mouse returns.
}

}  // namespace
