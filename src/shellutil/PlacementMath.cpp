/*
 * Pure placement arithmetic on screen rectangles, with the monitor lookup passed in as a callback.
 * A window's bounds come from BoundsFromRect, IsOffScreen probes five of its points, and
 * NeedsPlacement combines that result with the zoomed state. ExtendWorkArea and PlaceInArea then
 * compute where to put the window.
 */
#include "shellutil/PlacementMath.h"

namespace {

// Stored positions are applied as they stand, so sums may leave the 32-bit range; like the system's own
// coordinates they wrap around instead of overflowing.
std::int32_t Add(std::int32_t a, std::int32_t b) {
    // Example: 0x7FFFFFFF plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Integer division truncating toward zero, as C++'s own.
std::int32_t Half(std::int32_t value) {
    // Example: -5 gives -2, and 5 gives 2.
    return value / 2;
}

} // namespace

bool IsParkedCorner(const ScreenRect& rect) {
    return rect.left == ParkedCorner.x && rect.top == ParkedCorner.y;
}

WindowBounds BoundsFromRect(const ScreenRect& rect) {
    // Example: left 100, top 50, right 800, bottom 650 give width 700 and height 600.
    return {rect.left, rect.top, Sub(rect.right, rect.left), Sub(rect.bottom, rect.top)};
}

std::array<ScreenPoint, 5> TestPoints(const WindowBounds& b) {
    // These equal the source rect's right and bottom. Example: left 100 and width 700 give x 800,
    // and the centre x is 450.
    const std::int32_t right = Add(b.left, b.width);
    const std::int32_t bottom = Add(b.top, b.height);
    return {{
        {b.left, b.top},
        {right, bottom},
        {right, b.top},
        {b.left, bottom},
        {Add(b.left, Half(b.width)), Add(b.top, Half(b.height))},
    }};
}

bool IsOffScreen(const WindowBounds& bounds, const MonitorAtPoint& onMonitor) {
    for (const ScreenPoint& point : TestPoints(bounds)) {
        if (onMonitor(point.x, point.y)) {
            return false;
        }
    }
    return true;
}

TaskbarEdge TaskbarEdgeFromAppBar(std::optional<std::uint32_t> appBarEdge) {
    if (!appBarEdge) {
        return TaskbarEdge::None;
    }
    switch (*appBarEdge) {
    case 0:
        return TaskbarEdge::Left;
    case 1:
        return TaskbarEdge::Top;
    case 2:
        return TaskbarEdge::Right;
    case 3:
        return TaskbarEdge::Bottom;
    default:
        return TaskbarEdge::None;
    }
}

ScreenRect ExtendWorkArea(const ScreenRect& workArea, TaskbarEdge edge, const ScreenRect& taskbar) {
    ScreenRect area = workArea;
    switch (edge) {
    case TaskbarEdge::Top:
        // Example: work area top 40 and taskbar bottom 40 give top 0.
        area.top = Sub(area.top, taskbar.bottom);
        break;
    case TaskbarEdge::Bottom:
        // Example: work area bottom 1040 and a taskbar from 1040 to 1080 give bottom 1080.
        area.bottom = Add(area.bottom, Sub(taskbar.bottom, taskbar.top));
        break;
    case TaskbarEdge::Left:
        area.left = Sub(area.left, taskbar.right);
        break;
    case TaskbarEdge::Right:
        area.right = Add(area.right, Sub(taskbar.right, taskbar.left));
        break;
    case TaskbarEdge::None:
        break;
    }
    return area;
}

WindowBounds PlaceInArea(const ScreenRect& area, const WindowBounds& bounds, PlacementPreset preset) {
    WindowBounds placed = bounds;
    switch (preset) {
    case PlacementPreset::Centre:
        // Example: area right 1920, area bottom 1080 and a 700 by 600 window give left 610 and top
        // 240.
        placed.left = Half(Sub(area.right, bounds.width));
        placed.top = Half(Sub(area.bottom, bounds.height));
        break;
    }
    return placed;
}

bool NeedsPlacement(bool zoomed, const std::optional<WindowBounds>& bounds, const MonitorAtPoint& onMonitor) {
    // A zoomed window never needs placing; missing bounds always do.
    if (zoomed) {
        return false;
    }
    return !bounds || IsOffScreen(*bounds, onMonitor);
}
