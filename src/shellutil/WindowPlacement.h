// Keeping a restored window on some monitor, centring it on the primary monitor otherwise.
#pragma once

#include "shellutil/PlacementMath.h"

#include <windows.h>

// The window's outer rectangle; false when it cannot be read or the window sits at the parked corner.
bool GetRestoredWindowRect(HWND window, RECT& rect);

// left, top, width and height of the outer rectangle; set only when the result is true.
bool GetWindowBounds(HWND window, int& left, int& top, int& width, int& height);

// True when none of the window's corners (right and bottom taken just outside) nor its centre is on a
// monitor.
bool IsOffScreen(int left, int top, int width, int height);

// Where the taskbar is docked, and its rectangle in screen coordinates; None when there is no taskbar.
TaskbarEdge GetTaskbarEdge(RECT& rect);

// Moves the window, keeping its size, within the primary monitor's work area grown by the taskbar's strip.
void PlaceWindow(HWND window, PlacementPreset preset);

// Centres a window in normal state that lies off every monitor; a maximised window is left alone.
void EnsureWindowVisible(HWND window);
