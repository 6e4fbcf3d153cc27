// Where an object lies in the room, and the snapped steps of the keyboard.
#include <gtest/gtest.h>

#include "plan/rules/roomfit.h"

namespace {

const Box kRoom{15, 15, 3000, 2000};

TEST(WallGaps, AreTheClearSpaceToEachWallNegativeOutside) {
    // The clear space starts 15 inside the room's own corner, at 15 + 15 = 30, and ends at 15 +
    // 3000 = 3015 across and 15 + 2000 = 2015 down. This box fills it exactly: 30 + 2985 = 3015
    // and 30 + 1985 = 2015. Gaps of 0 still count as inside.
    const WallGaps flush = wallGaps(kRoom, {30, 30, 2985, 1985});
    EXPECT_EQ(flush.left, 0);
    EXPECT_EQ(flush.right, 0);
    EXPECT_EQ(flush.top, 0);
    EXPECT_EQ(flush.bottom, 0);
    EXPECT_TRUE(flush.inside());
    // Left: 15 - 30 = -15. Bottom: 2015 - (1900 + 200) = -85.
    const WallGaps over = wallGaps(kRoom, {15, 1900, 100, 200});
    EXPECT_EQ(over.left, -15);
    EXPECT_EQ(over.bottom, -85);
    EXPECT_FALSE(over.inside());
}

TEST(Overlap, NeedsSharedAreaNotATouchingEdge) {
    EXPECT_TRUE(overlap({0, 0, 100, 100}, {99, 99, 10, 10}));
    EXPECT_FALSE(overlap({0, 0, 100, 100}, {100, 0, 10, 10}));
    EXPECT_FALSE(overlap({0, 0, 100, 100}, {0, 100, 10, 10}));
}

TEST(Centred, IsInTheClearSpaceToTheWholeTwip) {
    // The clear space is 3000 - 15 = 2985 long and starts at 30: (2985 - 615) / 2 = 1185, and 30 +
    // 1185 = 1215.
    EXPECT_EQ(centred(15, 3000, 615), 1215);
    // (1985 - 376) / 2 = 804.5: halves go to the even neighbour.
    EXPECT_EQ(centred(15, 2000, 376), 834);
}

struct StepCase {
    double from;
    int direction;
    double to;
};

class SnappedObjectStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SnappedObjectStep, GoesWhereAOnePixelDragSnapsOrToTheNextLine) {
    const StepCase& c = GetParam();
    // One pixel is 15 twips. From 4320 down, a drag reaches 4305 and snaps to 4200. From 4365 up,
    // 4380 would snap back to 4320, against the direction asked, so the step takes the next line,
    // 4440.
    EXPECT_EQ(snappedObjectStep(c.from, c.direction, 120), c.to);
}

INSTANTIATE_TEST_SUITE_P(Grid120, SnappedObjectStep,
                         ::testing::Values(StepCase{4365, -1, 4320}, StepCase{4320, -1, 4200},
                                           StepCase{4365, 1, 4440}, StepCase{4320, 1, 4440},
                                           // Below zero the snap goes towards zero: the next line
                                           // down is still one grid step on.
                                           StepCase{0, -1, -120}, StepCase{-100, -1, -120},
                                           StepCase{-120, -1, -240}, StepCase{-200, 1, -120},
                                           StepCase{-120, 1, 0}, StepCase{0, 1, 120}));

TEST(SnappedRoomStep, GoesFromLineToLine) {
    EXPECT_EQ(snappedRoomStep(225, -1, 120), 120);
    EXPECT_EQ(snappedRoomStep(225, 1, 120), 240);
    // A direction of 0 steps forward, as 1 does.
    EXPECT_EQ(snappedRoomStep(225, 0, 120), 240);
    EXPECT_EQ(snappedRoomStep(15, -1, 120), 0);
    EXPECT_EQ(snappedRoomStep(120, -1, 120), 0);
    EXPECT_EQ(snappedRoomStep(105, 1, 120), 120);
    // Unlike a snap towards zero, which would end at 0, a step down from -15 must reach the line
    // below, -120.
    EXPECT_EQ(snappedRoomStep(-15, -1, 120), -120);
}

TEST(GridCorners, KeepTheObjectOnTheSideAsked) {
    EXPECT_EQ(gridAtOrAbove(30, 120), 120);
    EXPECT_EQ(gridAtOrAbove(120, 120), 120);
    EXPECT_EQ(gridAtOrBelow(1650, 120), 1560);
    // 180 lies midway between 120 and 240; the tie goes to the higher line.
    EXPECT_EQ(gridNearest(180, 120), 240);
    // A spacing that rounds to 0 snaps nothing.
    EXPECT_EQ(gridAtOrAbove(30, 0.4), 30);
    // With no grid to step on, the step is one pixel: 30 - 15 = 15.
    EXPECT_EQ(snappedObjectStep(30, -1, 0.4), 15);
}

}  // namespace
