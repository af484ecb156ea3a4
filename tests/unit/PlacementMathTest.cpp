/*
 * Checks the pure window-placement arithmetic: spotting the parked corner, turning a rectangle
 * into bounds, choosing five test points, judging a window off-screen through an injected monitor
 * predicate, mapping an app-bar edge, widening a work area by the taskbar strip, and centring.
 * Monitors builds that predicate from plain rectangles, so no real display is queried. The last
 * test chains BoundsFromRect, NeedsPlacement, ExtendWorkArea and PlaceInArea in turn.
 */
#include "shellutil/PlacementMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

// Monitors as the system sees them: a point lies on one when left <= x < right and top <= y < bottom.
MonitorAtPoint Monitors(std::vector<ScreenRect> monitors) {
    // Right and bottom edges are exclusive, so x = 1024 misses Primary; the edge cases in the
    // off-screen test rely on this.
    return [monitors = std::move(monitors)](std::int32_t x, std::int32_t y) {
        for (const ScreenRect& m : monitors) {
            if (x >= m.left && x < m.right && y >= m.top && y < m.bottom) {
                return true;
            }
        }
        return false;
    };
}

const ScreenRect Primary{0, 0, 1024, 768};
// Ends exactly at x = 0, touching Primary with no gap, and reaches 200 px above and 56 px below
// it.
const ScreenRect LeftOfPrimary{-1280, -200, 0, 824};

// Only a top-left of exactly (-32000, -32000) counts; matching one coordinate, or being one pixel
// off as with -31999, does not.
TEST(PlacementMath, OnlyTheExactParkedCornerIsParked) {
    const struct {
        ScreenRect rect;
        bool parked;
    } cases[] = {
        {{-32000, -32000, -31840, -31973}, true},
        {{-32000, 100, -31700, 300}, false},
        {{100, -32000, 400, -31800}, false},
        {{-31999, -32000, -31700, -31800}, false},
        {{0, 0, 300, 200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top);
        EXPECT_EQ(IsParkedCorner(c.rect), c.parked);
    }
}

TEST(PlacementMath, BoundsTakeWidthAndHeightFromTheRectangle) {
    EXPECT_EQ(BoundsFromRect({10, 20, 110, 70}), (WindowBounds{10, 20, 100, 50}));
    EXPECT_EQ(BoundsFromRect({-32000, 100, -31700, 300}), (WindowBounds{-32000, 100, 300, 200}));
    EXPECT_EQ(BoundsFromRect({-5, -7, -5, -7}), (WindowBounds{-5, -7, 0, 0}));
}

// Order is top-left, (left + width, top + height), (left + width, top), (left, top + height), then
// (left + width / 2, top + height / 2); the far corners lie one past the last pixel, so {10, 20,
// 100, 50} gives (110, 70).
TEST(PlacementMath, TestPointsAreCornersOutsideThenTruncatedCentre) {
    const struct {
        WindowBounds bounds;
        std::array<ScreenPoint, 5> points;
    } cases[] = {
        {{10, 20, 100, 50}, {{{10, 20}, {110, 70}, {110, 20}, {10, 70}, {60, 45}}}},
        {{-301, -5, 301, 5}, {{{-301, -5}, {0, 0}, {0, -5}, {-301, 0}, {-151, -3}}}},
        // Division truncates toward zero: -3 div 2 is -1, not -2.
        {{0, 0, -3, -5}, {{{0, 0}, {-3, -5}, {-3, 0}, {0, -5}, {-1, -2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bounds.left << "," << c.bounds.top);
        EXPECT_EQ(TestPoints(c.bounds), c.points);
    }
}

// The wide window at (-1400, -300) has every corner outside but its centre (-138, 284) on
// LeftOfPrimary; the window at y = -200, 200 tall, is kept because its corner (400, 0) lies on
// Primary's top row.
TEST(PlacementMath, OffScreenWhenNoTestPointLiesOnAMonitor) {
    const MonitorAtPoint onMonitor = Monitors({Primary, LeftOfPrimary});
    const struct {
        const char* name;
        WindowBounds bounds;
        bool offScreen;
    } cases[] = {
        {"far away", {5000, 5000, 300, 200}, true},
        {"left column of the parked position", {-32000, 100, 300, 200}, true},
        {"only the centre on a monitor", {-1400, -300, 2524, 1168}, false},
        {"inside the primary monitor", {100, 100, 300, 200}, false},
        {"on the monitor left of the primary", {-1000, 100, 300, 200}, false},
        {"right of the primary, left edge at its right", {1024, 100, 300, 200}, true},
        {"below both, top edge at their bottom", {-500, 824, 300, 200}, true},
        {"above the primary, bottom edge at its top", {100, -200, 300, 200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOffScreen(c.bounds, onMonitor), c.offScreen);
    }
}

// Making each point in turn the only spot on any monitor shows that none of the five is skipped.
TEST(PlacementMath, EachOfTheFivePointsAloneKeepsTheWindow) {
    // A window with its right edge at x = 0 left of a lone primary monitor is kept through (left + width,
    // top).
    const WindowBounds bounds{-300, 100, 300, 200};
    EXPECT_FALSE(IsOffScreen(bounds, Monitors({Primary})));
    for (const ScreenPoint& point : TestPoints(bounds)) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
        const auto onlyThis = [point](std::int32_t x, std::int32_t y) {
            return x == point.x && y == point.y;
        };
        EXPECT_FALSE(IsOffScreen(bounds, onlyThis));
    }
    EXPECT_TRUE(IsOffScreen(bounds, [](std::int32_t, std::int32_t) { return false; }));
}

TEST(PlacementMath, ExtremeStoredValuesDoNotOverflow) {
    const MonitorAtPoint onMonitor = Monitors({Primary});
    // INT32_MAX - 10 plus a width of 300 lies past the 32-bit range, yet the window must still
    // count as off-screen.
    EXPECT_TRUE(IsOffScreen({INT32_MAX - 10, INT32_MAX - 10, 300, 200}, onMonitor));
    EXPECT_TRUE(IsOffScreen({INT32_MIN, INT32_MIN, INT32_MAX, 1}, onMonitor));
    // The true difference, 4294967295, does not fit in 32 bits; -1 is its low 32 bits.
    EXPECT_EQ(BoundsFromRect({INT32_MIN, 0, INT32_MAX, 0}).width, -1);
    // 800 - INT32_MIN reduced to 32 bits is -2147482848, and halving it gives the expected left.
    EXPECT_EQ(PlaceInArea({0, 0, 800, 600}, {0, 0, INT32_MIN, 10}, PlacementPreset::Centre).left,
              -1073741424);
}

// App-bar edge 0 maps to Left, 1 to Top, 2 to Right and 3 to Bottom, while the enum codes run Top
// 0, Bottom 1, Left 2, Right 3; any other value, or none, gives None with code -1.
TEST(PlacementMath, AppBarEdgeMapsToTaskbarEdgeCode) {
    const struct {
        std::optional<std::uint32_t> appBarEdge;
        TaskbarEdge edge;
        int code;
    } cases[] = {
        {1, TaskbarEdge::Top, 0},
        {3, TaskbarEdge::Bottom, 1},
        {0, TaskbarEdge::Left, 2},
        {2, TaskbarEdge::Right, 3},
        {4, TaskbarEdge::None, -1},
        {0xFFFFFFFF, TaskbarEdge::None, -1},
        {std::nullopt, TaskbarEdge::None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appBarEdge ? static_cast<long long>(*c.appBarEdge) : -1LL);
        EXPECT_EQ(TaskbarEdgeFromAppBar(c.appBarEdge), c.edge);
        EXPECT_EQ(static_cast<int>(TaskbarEdgeFromAppBar(c.appBarEdge)), c.code);
    }
}

// Bottom and right grow by the strip's thickness, so a strip from 560 to 600 takes a bottom of 570
// to 610, past the monitor; None ignores whatever taskbar rectangle is given.
TEST(PlacementMath, WorkAreaGrowsByTheTaskbarStrip) {
    const struct {
        const char* name;
        ScreenRect workArea;
        TaskbarEdge edge;
        ScreenRect taskbar;
        ScreenRect extended;
    } cases[] = {
        {"30 px at the bottom", {0, 0, 800, 570}, TaskbarEdge::Bottom, {0, 570, 800, 600}, {0, 0, 800, 600}},
        {"30 px at the top", {0, 30, 800, 600}, TaskbarEdge::Top, {0, 0, 800, 30}, {0, 0, 800, 600}},
        {"60 px on the left", {60, 0, 800, 600}, TaskbarEdge::Left, {0, 0, 60, 600}, {0, 0, 800, 600}},
        {"60 px on the right", {0, 0, 740, 600}, TaskbarEdge::Right, {740, 0, 800, 600}, {0, 0, 800, 600}},
        {"no taskbar", {0, 0, 780, 590}, TaskbarEdge::None, {0, 570, 800, 600}, {0, 0, 780, 590}},
        // The top and left rules subtract the taskbar's far edge, the others add its thickness.
        {"top, strip not at the edge",
         {0, 40, 800, 600},
         TaskbarEdge::Top,
         {0, 10, 800, 40},
         {0, 0, 800, 600}},
        {"bottom, overlapping strip",
         {0, 0, 800, 570},
         TaskbarEdge::Bottom,
         {0, 560, 800, 600},
         {0, 0, 800, 610}},
        {"left, strip not at the edge",
         {60, 0, 800, 600},
         TaskbarEdge::Left,
         {20, 0, 60, 600},
         {0, 0, 800, 600}},
        {"right, overlapping strip",
         {0, 0, 740, 600},
         TaskbarEdge::Right,
         {700, 0, 800, 600},
         {0, 0, 840, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtendWorkArea(c.workArea, c.edge, c.taskbar), c.extended);
    }
}

// Left is (area right - width) / 2 and top is (area bottom - height) / 2, truncating toward zero;
// the old position and the area's left and top play no part, so 803 wide on 800 gives -1, and 301
// by 201 on 1024 by 768 gives (361, 283).
TEST(PlacementMath, CentringUsesRightAndBottomWithTruncatingDivision) {
    const struct {
        const char* name;
        ScreenRect area;
        WindowBounds window;
        WindowBounds placed;
    } cases[] = {
        {"700 x 200 on 800 x 600", {0, 0, 800, 600}, {-5000, 9000, 700, 200}, {50, 200, 700, 200}},
        {"one pixel wider and taller than the area", {0, 0, 800, 600}, {0, 0, 801, 601}, {0, 0, 801, 601}},
        {"three pixels wider", {0, 0, 800, 600}, {0, 0, 803, 200}, {-1, 200, 803, 200}},
        {"odd differences", {0, 0, 1024, 768}, {3, 4, 301, 201}, {361, 283, 301, 201}},
        {"left and top of the area do not enter", {60, 30, 800, 600}, {0, 0, 700, 200}, {50, 200, 700, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceInArea(c.area, c.window, PlacementPreset::Centre), c.placed);
    }
}

// A left taskbar moves only the area's left edge, which centring never reads, so both calls give
// (50, 200).
TEST(PlacementMath, LeftTaskbarLeavesTheCentredPositionUnchanged) {
    const ScreenRect workArea{60, 0, 800, 600};
    const ScreenRect extended = ExtendWorkArea(workArea, TaskbarEdge::Left, {0, 0, 60, 600});
    EXPECT_EQ(extended, (ScreenRect{0, 0, 800, 600}));
    const WindowBounds window{-900, 0, 700, 200};
    EXPECT_EQ(PlaceInArea(extended, window, PlacementPreset::Centre),
              PlaceInArea(workArea, window, PlacementPreset::Centre));
}

// A zoomed window never needs placing; a normal one does when it is off every monitor or when its
// bounds come as nullopt.
TEST(PlacementMath, PlacementIsNeededOnlyForAWindowInNormalStateOffEveryMonitor) {
    const MonitorAtPoint onMonitor = Monitors({Primary});
    const WindowBounds offScreen{-32000, 100, 300, 200};
    const WindowBounds onScreen{100, 100, 300, 200};
    const struct {
        const char* name;
        bool zoomed;
        std::optional<WindowBounds> bounds;
        bool needed;
    } cases[] = {
        {"maximised off every monitor", true, offScreen, false},
        {"maximised, bounds unreadable", true, std::nullopt, false},
        {"normal off every monitor", false, offScreen, true},
        {"normal on a monitor", false, onScreen, false},
        {"normal, bounds unreadable or parked", false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NeedsPlacement(c.zoomed, c.bounds, onMonitor), c.needed);
    }
}

// Left -32000 with top 100 is not the parked corner but lies off the monitor; on the 800 by 600
// area restored by the taskbar, the 300 by 200 window centres at (250, 200).
TEST(PlacementMath, WindowLeftOfTheParkedCornerIsCentredOnTheExtendedArea) {
    const ScreenRect rect{-32000, 100, -31700, 300};
    ASSERT_FALSE(IsParkedCorner(rect));
    const WindowBounds bounds = BoundsFromRect(rect);
    ASSERT_TRUE(NeedsPlacement(false, bounds, Monitors({{0, 0, 800, 600}})));
    const ScreenRect area = ExtendWorkArea({0, 0, 800, 570}, TaskbarEdge::Bottom, {0, 570, 800, 600});
    EXPECT_EQ(PlaceInArea(area, bounds, PlacementPreset::Centre), (WindowBounds{250, 200, 300, 200}));
}

} // namespace
