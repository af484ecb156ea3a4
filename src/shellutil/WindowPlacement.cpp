/*
 * Gives the placement arithmetic its answers from the system: the monitor test, the window's
 * rectangle, the primary work area and the taskbar. EnsureWindowVisible asks NeedsPlacement first.
 * Only then does PlaceWindow grow the work area by the taskbar's strip, centre the window's
 * unchanged size in it and move the window.
 */
#include "shellutil/WindowPlacement.h"

#include <shellapi.h>

#include <optional>

namespace {

ScreenRect ToScreenRect(const RECT& rect) {
    return {static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
            static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

// MONITOR_DEFAULTTONULL makes the call return null for a point on no monitor, instead of the
// nearest monitor.
bool PointOnMonitor(std::int32_t x, std::int32_t y) {
    return ::MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONULL) != nullptr;
}

std::optional<WindowBounds> ReadBounds(HWND window) {
    WindowBounds bounds;
    if (!GetWindowBounds(window, bounds.left, bounds.top, bounds.width, bounds.height)) {
        return std::nullopt;
    }
    return bounds;
}

// The primary monitor's work area; its whole rectangle when the system cannot tell.
ScreenRect PrimaryWorkArea() {
    RECT area{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    }
    return ToScreenRect(area);
}

} // namespace

bool GetRestoredWindowRect(HWND window, RECT& rect) {
    // A minimised window reports the parked corner, so such a rectangle counts as unreadable; the
    // corner test runs only after GetWindowRect has succeeded.
    return ::GetWindowRect(window, &rect) && !IsParkedCorner(ToScreenRect(rect));
}

bool GetWindowBounds(HWND window, int& left, int& top, int& width, int& height) {
    RECT rect{};
    if (!GetRestoredWindowRect(window, rect)) {
        return false;
    }
    const WindowBounds bounds = BoundsFromRect(ToScreenRect(rect));
    left = bounds.left;
    top = bounds.top;
    width = bounds.width;
    height = bounds.height;
    return true;
}

bool IsOffScreen(int left, int top, int width, int height) {
    return IsOffScreen(WindowBounds{left, top, width, height}, PointOnMonitor);
}

// rect is written only on success; PlaceWindow passes a zeroed one, which ExtendWorkArea then
// receives together with None.
TaskbarEdge GetTaskbarEdge(RECT& rect) {
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    if (::SHAppBarMessage(ABM_GETTASKBARPOS, &data) == 0) {
        return TaskbarEdgeFromAppBar(std::nullopt);
    }
    rect = data.rc;
    return TaskbarEdgeFromAppBar(data.uEdge);
}

void PlaceWindow(HWND window, PlacementPreset preset) {
    const ScreenRect workArea = PrimaryWorkArea();
    RECT taskbar{};
    const TaskbarEdge edge = GetTaskbarEdge(taskbar);
    const ScreenRect area = ExtendWorkArea(workArea, edge, ToScreenRect(taskbar));
    // The area is worked out first, but a window whose bounds cannot be read, a minimised one
    // included, stays where it is.
    const std::optional<WindowBounds> bounds = ReadBounds(window);
    if (!bounds) {
        return;
    }
    const WindowBounds placed = PlaceInArea(area, *bounds, preset);
    ::MoveWindow(window, placed.left, placed.top, placed.width, placed.height, TRUE);
}

void EnsureWindowVisible(HWND window) {
    if (NeedsPlacement(::IsZoomed(window) != FALSE, ReadBounds(window), PointOnMonitor)) {
        PlaceWindow(window, PlacementPreset::Centre);
    }
}
