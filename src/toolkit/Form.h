// A top-level window tied to its C++ object, with the create, close-query and destroy events.
#pragma once

#include <windows.h>

#include <string>

struct FormStyle {
    std::u16string caption;
    DWORD style = WS_OVERLAPPEDWINDOW;
    DWORD exStyle = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

class Form {
public:
    Form() = default;
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Makes the window, hidden and at the system's default position, then runs FormCreate.
    void Create(const FormStyle& style);
    HWND Handle() const { return handle_; }

    void Show(int showCommand = SW_SHOWNORMAL);
    // Asks FormCloseQuery; when the close is allowed the window is destroyed.
    void Close();

    int Top() const;
    int Left() const;
    void SetTop(int top);
    void SetLeft(int left);

protected:
    virtual void FormCreate() {}
    // Gives whether the window may close.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormDestroy() {}
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool RunCloseQuery();
    RECT RestoredRect() const;
    void MoveTo(int left, int top);

    HWND handle_ = nullptr;
};
