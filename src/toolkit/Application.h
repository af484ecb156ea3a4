// The application object: message loop, message processing, message boxes and the standard error report.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class Form;

class Application {
public:
    static Application& Instance();

    std::u16string Title;
    // False starts the message loop without showing the main form (command-line mode).
    bool ShowMainForm = true;

    void SetMainForm(Form* form) { mainForm_ = form; }
    Form* MainForm() const { return mainForm_; }

    // Shows the main form (when wanted) and runs the message loop until the main form is gone.
    void Run(int showCommand);
    // Handles every message waiting in the queue, then returns.
    void ProcessMessages();

    // A message box modal for the whole application, owned by the main form when that is visible.
    int MessageBox(const std::u16string& text, const std::u16string& caption, UINT flags);
    // The standard error report: the error's text, the title as caption, the error icon.
    void ShowError(const std::u16string& text);

    // Runs an event handler; an error it raises is reported and ends that handler only.
    void Dispatch(const std::function<void()>& handler);

private:
    Application() = default;
    void DispatchMessage(MSG& message);

    Form* mainForm_ = nullptr;
};
