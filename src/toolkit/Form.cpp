/*
 * Ties each top-level window to its Form object and routes the window's messages to the object's
 * virtual events. Create passes the object as creation data. WindowProc stores it in the window's
 * user data at WM_NCCREATE, setting handle_, and drops the link at WM_NCDESTROY. Event handlers
 * run through Application::Dispatch, so an AppError they raise is reported. Closing runs WM_CLOSE,
 * Close, the close query, DestroyWindow, WM_DESTROY and FormDestroy, and ends the message loop for
 * the main form.
 */
#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/WideText.h"

namespace {

constexpr wchar_t FormClassName[] = L"ElvarnForm";

void RegisterFormClass(WNDPROC windowProc) {
    // The static's initialiser runs once per process, so the class is registered on the first
    // Create only, with the window procedure given to that first call.
    static const bool registered = [windowProc] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
        windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FormClassName;
        return ::RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

// This runs after any derived destructor, so messages sent by DestroyWindow here reach Form's own
// HandleMessage and its empty FormDestroy, not any overrides.
Form::~Form() {
    if (handle_ != nullptr) {
        ::DestroyWindow(handle_);
    }
}

void Form::Create(const FormStyle& style) {
    RegisterFormClass(&Form::WindowProc);
    RECT frame{0, 0, style.clientWidth, style.clientHeight};
    ::AdjustWindowRectEx(&frame, style.style, FALSE, style.exStyle);
    ::CreateWindowExW(style.exStyle, FormClassName, Wide(style.caption), style.style, CW_USEDEFAULT,
                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                      ::GetModuleHandleW(nullptr), this);
    // handle_ is set inside CreateWindowExW at WM_NCCREATE, so it stays null when creation failed,
    // and FormCreate is then skipped.
    if (handle_ != nullptr) {
        Application::Instance().Dispatch([this] { FormCreate(); });
    }
}

void Form::Show(int showCommand) {
    ::ShowWindow(handle_, showCommand);
    ::UpdateWindow(handle_);
}

void Form::Close() {
    if (handle_ != nullptr && RunCloseQuery()) {
        ::DestroyWindow(handle_);
    }
}

bool Form::RunCloseQuery() {
    // A close query whose work fails still lets the window close.
    bool allowed = true;
    Application::Instance().Dispatch([this, &allowed] { allowed = FormCloseQuery(); });
    return allowed;
}

RECT Form::RestoredRect() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    RECT rect{};
    // A minimised window's rectangle is the parked one, so the normal position comes from the
    // placement instead; if that query fails, the current rectangle is used.
    if (::IsIconic(handle_) && ::GetWindowPlacement(handle_, &placement)) {
        rect = placement.rcNormalPosition;
    } else {
        ::GetWindowRect(handle_, &rect);
    }
    return rect;
}

int Form::Top() const {
    return RestoredRect().top;
}

int Form::Left() const {
    return RestoredRect().left;
}

void Form::SetTop(int top) {
    MoveTo(Left(), top);
}

void Form::SetLeft(int left) {
    MoveTo(left, Top());
}

void Form::MoveTo(int left, int top) {
    ::SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Returning without DefWindowProcW, which would destroy the window unconditionally, lets the
    // close query refuse the close.
    case WM_CLOSE:
        Close();
        return 0;
    case WM_QUERYENDSESSION:
        return RunCloseQuery() ? TRUE : FALSE;
    case WM_DESTROY:
        Application::Instance().Dispatch([this] { FormDestroy(); });
        if (Application::Instance().MainForm() == this) {
            ::PostQuitMessage(0);
        }
        return 0;
    default:
        return ::DefWindowProcW(handle_, message, wParam, lParam);
    }
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = form->HandleMessage(message, wParam, lParam);
    // WM_NCDESTROY is the last message; clearing the link after it keeps later messages away from
    // the object and keeps the destructor from destroying the window again.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
    }
    return result;
}
