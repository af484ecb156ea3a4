#include "toolkit/Application.h"

#include "toolkit/AppError.h"
#include "toolkit/Form.h"
#include "toolkit/WideText.h"

#include <new>

Application& Application::Instance() {
    static Application application;
    return application;
}

void Application::Run(int showCommand) {
    if (mainForm_ == nullptr || mainForm_->Handle() == nullptr) {
        return;
    }
    if (ShowMainForm) {
        mainForm_->Show(showCommand);
    }
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessage(message);
    }
}

void Application::ProcessMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Leave it for the message loop, which ends on it.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchMessage(message);
    }
}

void Application::DispatchMessage(MSG& message) {
    // Tab, Enter on the default button and Alt+letter work in every window as in a dialog.
    const HWND active = ::GetActiveWindow();
    if (active != nullptr && ::IsDialogMessageW(active, &message)) {
        return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

int Application::MessageBox(const std::u16string& text, const std::u16string& caption, UINT flags) {
    HWND owner = mainForm_ != nullptr ? mainForm_->Handle() : nullptr;
    if (owner != nullptr && !::IsWindowVisible(owner)) {
        owner = nullptr;
    }
    if (owner == nullptr) {
        // No visible window to own it: keep it modal for the task and in front, so it is not lost.
        flags |= MB_TASKMODAL | MB_SETFOREGROUND;
    }
    return ::MessageBoxW(owner, Wide(text), Wide(caption), flags);
}

void Application::ShowError(const std::u16string& text) {
    MessageBox(text, Title, MB_OK | MB_ICONERROR);
}

void Application::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const AppError& error) {
        ShowError(error.Message());
    } catch (const std::bad_alloc&) {
        ShowError(u"Out of memory.");
    }
}
