/*
 * Exercises the window placement helpers on real, hidden top-level windows of a class the fixture
 * registers. The tests cover off-screen detection, moving windows back onto a monitor, reading
 * restored bounds and locating the taskbar. Each test creates windows at chosen coordinates, calls
 * a helper and compares the resulting outer rectangle with SameRect, which prints both rectangles
 * on a mismatch. Expected positions come from the running machine's metrics, work area and
 * taskbar, so they follow its monitor layout.
 */
#include "shellutil/WindowPlacement.h"

#include <gtest/gtest.h>

#include <shellapi.h>

namespace {

constexpr wchar_t ClassName[] = L"ElvarnPlacementTestWindow";

// A registered window class for the tests' own top-level windows, unregistered at the end.
class TestWindowClass {
public:
    TestWindowClass() {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = ClassName;
        // If registration fails, atom_ stays zero, and SetUp turns that into a fatal assertion.
        atom_ = ::RegisterClassExW(&wc);
    }
    // Unregistering when the fixture ends lets the next test's fixture register the same class
    // name again.
    ~TestWindowClass() { ::UnregisterClassW(ClassName, ::GetModuleHandleW(nullptr)); }
    TestWindowClass(const TestWindowClass&) = delete;
    TestWindowClass& operator=(const TestWindowClass&) = delete;
    bool Registered() const { return atom_ != 0; }

private:
    ATOM atom_ = 0;
};

// A real top-level window, hidden as the program's windows are when they are placed.
class TestWindow {
public:
    // Without WS_VISIBLE the window stays hidden. A failed creation leaves handle_ null, and each
    // test checks for that.
    TestWindow(int left, int top, int width, int height)
        : handle_(::CreateWindowExW(0, ClassName, L"placement", WS_OVERLAPPEDWINDOW, left, top, width, height,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)) {}
    ~TestWindow() {
        if (handle_ != nullptr) {
            ::DestroyWindow(handle_);
        }
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND Get() const { return handle_; }

    // GetWindowRect gives the outer rectangle in screen coordinates, with exclusive right and
    // bottom edges. A 300 by 200 window at (40, 30) reads as (40, 30, 340, 230).
    RECT Rect() const {
        RECT rect{};
        ::GetWindowRect(handle_, &rect);
        return rect;
    }

private:
    HWND handle_;
};

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected) {
    if (::EqualRect(&actual, &expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.left << "," << actual.top << "," << actual.right << "," << actual.bottom
           << ") instead of (" << expected.left << "," << expected.top << "," << expected.right << ","
           << expected.bottom << ")";
}

// The primary monitor's work area grown by the taskbar's strip, worked out here from the system's answers.
RECT ExtendedWorkArea() {
    RECT area{};
    // EXPECT rather than ASSERT is used because this function returns a value.
    EXPECT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
    APPBARDATA bar{};
    bar.cbSize = sizeof(bar);
    // Without an answer from the taskbar, the plain work area is returned.
    if (::SHAppBarMessage(ABM_GETTASKBARPOS, &bar) != 0) {
        const RECT& tb = bar.rc;
        switch (bar.uEdge) {
        case ABE_TOP:
            // A top strip running from 0 to 40 moves a work-area top of 40 back to 0. The left
            // case works the same way on x.
            area.top -= tb.bottom;
            break;
        case ABE_BOTTOM:
            // A bottom strip from 1040 to 1080 adds its 40-pixel height, taking a work-area bottom
            // of 1040 to 1080.
            area.bottom += tb.bottom - tb.top;
            break;
        case ABE_LEFT:
            area.left -= tb.right;
            break;
        case ABE_RIGHT:
            area.right += tb.right - tb.left;
            break;
        default:
            break;
        }
    }
    return area;
}

class WindowPlacementTest : public ::testing::Test {
protected:
    // A failed registration stops each test here, before any window is created.
    void SetUp() override { ASSERT_TRUE(windowClass_.Registered()); }

private:
    TestWindowClass windowClass_;
};

TEST_F(WindowPlacementTest, WindowOffEveryMonitorIsCentredKeepingItsSize) {
    const int screenWidth = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // Every case lies wholly off the virtual screen. The last starts exactly at its exclusive
    // right edge. The odd 401 by 251 size checks the halving in the centring.
    const struct {
        const char* name;
        int left, top, width, height;
    } cases[] = {
        {"right of and below every monitor", screenWidth + 500, screenHeight + 500, 300, 200},
        {"beside the parked corner", -32000, 100, 300, 200},
        {"above and left of every monitor", -5000, -4000, 401, 251},
        {"just right of the screens", ::GetSystemMetrics(SM_XVIRTUALSCREEN) + screenWidth, 100, 300, 200},
    };
    const RECT area = ExtendedWorkArea();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window(c.left, c.top, c.width, c.height);
        ASSERT_NE(window.Get(), nullptr);
        // The detection is checked before EnsureWindowVisible runs, so a failure here points at
        // detection rather than at placement.
        ASSERT_TRUE(IsOffScreen(c.left, c.top, c.width, c.height));

        EnsureWindowVisible(window.Get());

        // Centring uses the area's right and bottom edges alone. In a 1920-wide area, a 401-wide
        // window lands at x = 1519 / 2 = 759.
        const int x = (area.right - c.width) / 2;
        const int y = (area.bottom - c.height) / 2;
        EXPECT_TRUE(SameRect(window.Rect(), RECT{x, y, x + c.width, y + c.height}));
        const POINT centre{x + c.width / 2, y + c.height / 2};
        // MONITOR_DEFAULTTONULL yields null rather than the nearest monitor, so the centre must
        // truly lie on a monitor.
        EXPECT_NE(::MonitorFromPoint(centre, MONITOR_DEFAULTTONULL), nullptr);
    }
}

TEST_F(WindowPlacementTest, WindowTouchingAMonitorIsNotMoved) {
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // A window whose right or bottom edge meets the primary monitor's origin counts as on screen.
    // So does one larger than the monitor on every side.
    const struct {
        const char* name;
        int left, top, width, height;
    } cases[] = {
        {"inside the primary monitor", 40, 30, 300, 200},
        {"right edge at x = 0", -300, 100, 300, 200},
        {"bottom edge at y = 0", 100, -200, 300, 200},
        {"only the centre on the monitor", -100, -100, screenWidth + 200, screenHeight + 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window(c.left, c.top, c.width, c.height);
        ASSERT_NE(window.Get(), nullptr);
        EXPECT_FALSE(IsOffScreen(c.left, c.top, c.width, c.height));
        const RECT before = window.Rect();

        EnsureWindowVisible(window.Get());

        // The rectangle must be exactly unchanged; any nudge fails.
        EXPECT_TRUE(SameRect(window.Rect(), before));
    }
}

TEST_F(WindowPlacementTest, WindowAtTheParkedCornerIsNotMoved) {
    TestWindow window(-32000, -32000, 300, 200);
    ASSERT_NE(window.Get(), nullptr);
    const RECT before = window.Rect();
    ASSERT_EQ(before.left, -32000);
    ASSERT_EQ(before.top, -32000);
    RECT rect{};
    // At the parked corner both bound readers fail and leave their outputs untouched.
    EXPECT_FALSE(GetRestoredWindowRect(window.Get(), rect));
    int left = 1, top = 2, width = 3, height = 4;
    EXPECT_FALSE(GetWindowBounds(window.Get(), left, top, width, height));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(width, 3);

    EnsureWindowVisible(window.Get());
    // Neither EnsureWindowVisible nor centring may move a window parked there.
    PlaceWindow(window.Get(), PlacementPreset::Centre);

    EXPECT_TRUE(SameRect(window.Rect(), before));
}

TEST_F(WindowPlacementTest, MaximisedWindowIsNotMoved) {
    TestWindow window(100, 100, 300, 200);
    ASSERT_NE(window.Get(), nullptr);
    ::ShowWindow(window.Get(), SW_SHOWMAXIMIZED);
    const int screenWidth = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    ::SetWindowPos(window.Get(), nullptr, screenWidth + 1000, 5000, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(::IsZoomed(window.Get()));
    const RECT before = window.Rect();
    // Confirming the window is off screen shows that it stays put because it is maximised, not
    // because it was visible.
    ASSERT_TRUE(IsOffScreen(before.left, before.top, before.right - before.left, before.bottom - before.top));

    EnsureWindowVisible(window.Get());

    EXPECT_TRUE(SameRect(window.Rect(), before));
}

TEST_F(WindowPlacementTest, BoundsAreReadFromTheOuterRectangle) {
    // Only x is at the parked value, so the bounds are still read: right = -32000 + 300 = -31700,
    // bottom = 100 + 200 = 300.
    TestWindow window(-32000, 100, 300, 200);
    ASSERT_NE(window.Get(), nullptr);
    RECT rect{};
    ASSERT_TRUE(GetRestoredWindowRect(window.Get(), rect));
    EXPECT_TRUE(SameRect(rect, RECT{-32000, 100, -31700, 300}));
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(GetWindowBounds(window.Get(), left, top, width, height));
    EXPECT_EQ(left, -32000);
    EXPECT_EQ(top, 100);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
}

TEST_F(WindowPlacementTest, GoneWindowIsLeftAloneAndItsBoundsAreUntouched) {
    HWND gone = nullptr;
    {
        TestWindow window(5000, 5000, 300, 200);
        // The window is destroyed at the end of this block, so gone holds a dead handle.
        gone = window.Get();
    }
    int left = 7, top = 8, width = 9, height = 10;
    EXPECT_FALSE(GetWindowBounds(gone, left, top, width, height));
    EXPECT_EQ(left, 7);
    EXPECT_EQ(top, 8);
    EXPECT_EQ(width, 9);
    EXPECT_EQ(height, 10);
    // This only has to return on a dead handle.
    EnsureWindowVisible(gone);
}

TEST_F(WindowPlacementTest, TaskbarEdgeNamesTheScreenSideItLiesOn) {
    // The sentinel values show that None leaves the rectangle untouched. Any other edge must place
    // the rectangle on the matching side of the primary screen.
    RECT taskbar{1, 2, 3, 4};
    const TaskbarEdge edge = GetTaskbarEdge(taskbar);
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    switch (edge) {
    case TaskbarEdge::None:
        EXPECT_TRUE(SameRect(taskbar, RECT{1, 2, 3, 4}));
        break;
    case TaskbarEdge::Top:
        EXPECT_EQ(taskbar.top, 0);
        break;
    case TaskbarEdge::Bottom:
        EXPECT_EQ(taskbar.bottom, screenHeight);
        break;
    case TaskbarEdge::Left:
        EXPECT_EQ(taskbar.left, 0);
        break;
    case TaskbarEdge::Right:
        EXPECT_EQ(taskbar.right, screenWidth);
        break;
    }
    if (edge != TaskbarEdge::None) {
        EXPECT_FALSE(::IsRectEmpty(&taskbar));
    }
}

} // namespace
