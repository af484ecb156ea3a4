// Runs the real Elvarn.exe as a user would, and watches what it does from outside.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The folder holding the test binaries, Elvarn.exe and record_args.exe.
std::wstring BuildFolder();
// %APPDATA%\Vantry Works\Kuv\ of the user the tests run as.
std::wstring SettingsFolder();
std::wstring AppDataFolder();
// Removes the maker's folder with everything in it, so that each test starts as a first run.
void RemoveSettings();

// A fresh folder (with a space in its name) holding a copy of the recording helper.
struct Workspace {
    std::wstring folder;   // ends with a backslash
    std::wstring recorder; // full path of the helper's copy
    std::wstring LogPath() const { return recorder + L".log"; }
};
Workspace MakeWorkspace(const std::wstring& name);

std::vector<std::uint8_t> ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
bool Exists(const std::wstring& path);

// The command line the helper recorded (after waiting for it to appear), or nothing when it never ran.
std::optional<std::wstring> RecordedCommandLine(const Workspace& workspace, DWORD waitMilliseconds);

struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
    bool hasIcon;
};

class ElvarnProcess {
public:
    // Starts Elvarn.exe with the given argument text after the program's own quoted path.
    explicit ElvarnProcess(const std::wstring& arguments);
    ~ElvarnProcess();
    ElvarnProcess(const ElvarnProcess&) = delete;
    ElvarnProcess& operator=(const ElvarnProcess&) = delete;

    // The exit code, or nothing when the process has not ended in time.
    std::optional<DWORD> WaitForExit(DWORD milliseconds);
    // Waits for a visible top-level window of this process that the test accepts; null when none came.
    HWND WaitForWindow(const std::function<bool(HWND)>& accept, DWORD waitMilliseconds);
    // Waits for a message box of this process, reads it and presses its OK button.
    std::optional<MessageBoxSeen> AnswerMessageBox(DWORD waitMilliseconds);
    DWORD Id() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
};

} // namespace e2e
