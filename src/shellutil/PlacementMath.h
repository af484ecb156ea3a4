// The arithmetic of keeping a window on a monitor, with the system's answers passed in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Screen coordinates in physical pixels; right and bottom lie just outside the rectangle.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct WindowBounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const WindowBounds&) const = default;
};

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

enum class PlacementPreset { Centre };

// Where the taskbar is docked; None also when it could not be asked.
enum class TaskbarEdge : int { None = -1, Top = 0, Bottom = 1, Left = 2, Right = 3 };

// Whether a point lies on some monitor.
using MonitorAtPoint = std::function<bool(std::int32_t x, std::int32_t y)>;

// The corner where the system keeps a minimised window.
inline constexpr ScreenPoint ParkedCorner{-32000, -32000};

// Only the exact corner counts: (-32000, 100) is an ordinary position.
bool IsParkedCorner(const ScreenRect& rect);

WindowBounds BoundsFromRect(const ScreenRect& rect);

// The four corners, taking right and bottom as the first column and row outside, then the centre.
std::array<ScreenPoint, 5> TestPoints(const WindowBounds& bounds);

// True when none of the test points lies on a monitor.
bool IsOffScreen(const WindowBounds& bounds, const MonitorAtPoint& onMonitor);

// The system's app-bar edge value (left 0, top 1, right 2, bottom 3); nullopt when the query failed.
TaskbarEdge TaskbarEdgeFromAppBar(std::optional<std::uint32_t> appBarEdge);

// The work area grown by the taskbar's strip, so that centring uses the whole monitor.
ScreenRect ExtendWorkArea(const ScreenRect& workArea, TaskbarEdge edge, const ScreenRect& taskbar);

// Where the window goes within the area; its size stays. Centring uses only the area's right and bottom.
WindowBounds PlaceInArea(const ScreenRect& area, const WindowBounds& bounds, PlacementPreset preset);

// Whether a window must be placed: never when maximised, always when its bounds cannot be read (the
// placement itself then leaves it alone), otherwise when it lies off every monitor.
bool NeedsPlacement(bool zoomed, const std::optional<WindowBounds>& bounds, const MonitorAtPoint& onMonitor);
