// A timer that calls its handler on the user-interface thread, through its own message-only window.
#pragma once

#include <windows.h>

#include <functional>

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> OnTimer;

    void SetInterval(UINT milliseconds);
    void SetEnabled(bool enabled);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Update();

    HWND window_ = nullptr;
    UINT interval_ = 1000;
    bool enabled_ = false;
};
