/*
 * Runs a Win32 timer on a hidden message-only window. The constructor stores this object in the
 * window's user data, and Update restarts or stops the system timer from the interval and enabled
 * flags. WindowProc turns each WM_TIMER into a dispatch of OnTimer.
 */
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

namespace {

constexpr wchar_t TimerClassName[] = L"ElvarnTimer";
constexpr UINT_PTR TimerId = 1;

} // namespace

Timer::Timer() {
    // The static initialiser registers the window class once per process, at the first
    // construction.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &Timer::WindowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = TimerClassName;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    window_ = ::CreateWindowExW(0, TimerClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Timer::~Timer() {
    if (window_ != nullptr) {
        ::KillTimer(window_, TimerId);
        ::DestroyWindow(window_);
    }
}

void Timer::SetInterval(UINT milliseconds) {
    interval_ = milliseconds;
    Update();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

// Killing the timer first makes a new interval take effect at once, and a zero interval or a
// cleared enabled flag leaves no timer running.
void Timer::Update() {
    ::KillTimer(window_, TimerId);
    if (enabled_ && interval_ > 0) {
        ::SetTimer(window_, TimerId, interval_, nullptr);
    }
}

LRESULT CALLBACK Timer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == TimerId) {
        auto* timer = reinterpret_cast<Timer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (timer != nullptr && timer->OnTimer) {
            Application::Instance().Dispatch(timer->OnTimer);
        }
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}
