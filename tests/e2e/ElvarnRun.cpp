/*
 * Supports the end-to-end tests with Win32 calls. It finds the build, roaming application-data and
 * settings folders, wipes the settings tree, and prepares a per-test folder that holds a copy of
 * the recording helper. It also reads and writes whole files and polls for the helper's log.
 * ElvarnProcess owns the started process's handles, and its waits, window search and message-box
 * answering all go through those handles, polling in fixed steps until a time limit.
 */
#include "ElvarnRun.h"

#include <shlobj.h>

#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// Lets unique_ptr close a handle. Because unique_ptr never calls the deleter on null, OpenFile
// maps INVALID_HANDLE_VALUE to nullptr.
struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// While the file is open, other handles may open it for reading, but not for writing.
OwnedHandle OpenFile(const std::wstring& path, DWORD access, DWORD disposition) {
    const HANDLE file = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    return OwnedHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Deletes a file, or a folder and everything in it, depth first. Attributes are cleared first so
// read-only entries can be deleted; a missing path is a no-op, and failures are ignored.
void RemoveTree(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name != L"." && name != L"..") {
                RemoveTree(path + L"\\" + name);
            }
        } while (::FindNextFileW(search, &entry));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(path.c_str());
}

struct WindowSearch {
    DWORD processId;
    const std::function<bool(HWND)>* accept;
    HWND found;
};

// Called by EnumWindows for each top-level window; returning FALSE stops the enumeration at the
// first visible window of the process that accept approves.
BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && ::IsWindowVisible(window) && (*search->accept)(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Asks for length + 1 units to leave room for the NUL, then cuts the text to the count actually
// copied.
std::wstring WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

} // namespace

// The executable's path up to and including its last backslash; with no backslash, npos + 1 wraps
// to 0 and the result is empty.
std::wstring BuildFolder() {
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::wstring AppDataFolder() {
    wchar_t folder[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder;
}

std::wstring SettingsFolder() {
    return AppDataFolder() + L"\\Vantry Works\\Kuv\\";
}

void RemoveSettings() {
    RemoveTree(AppDataFolder() + L"\\Vantry Works");
}

// The folder is deleted and made again so each run starts empty. Its name and the copied helper's
// name contain spaces, and a failed copy throws.
Workspace MakeWorkspace(const std::wstring& name) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring root = std::wstring(temp) + L"elvarn e2e";
    ::CreateDirectoryW(root.c_str(), nullptr);
    Workspace workspace;
    workspace.folder = root + L"\\" + name + L"\\";
    RemoveTree(workspace.folder.substr(0, workspace.folder.size() - 1));
    ::CreateDirectoryW(workspace.folder.c_str(), nullptr);
    workspace.recorder = workspace.folder + L"record args.exe";
    if (!::CopyFileW((BuildFolder() + L"record_args.exe").c_str(), workspace.recorder.c_str(), FALSE)) {
        throw std::runtime_error("cannot copy the recording helper");
    }
    return workspace;
}

// Reads in 4096-byte chunks until ReadFile fails or returns 0; a file that cannot be opened reads
// as empty, the same as an empty file.
std::vector<std::uint8_t> ReadBytes(const std::wstring& path) {
    const OwnedHandle file = OpenFile(path, GENERIC_READ, OPEN_EXISTING);
    std::vector<std::uint8_t> bytes;
    if (!file) {
        return bytes;
    }
    std::uint8_t chunk[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), chunk, sizeof(chunk), &read, nullptr) && read > 0) {
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    return bytes;
}

// CREATE_ALWAYS truncates an existing file, and a failure to open or write throws.
void WriteBytes(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    const OwnedHandle file = OpenFile(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written = 0;
    if (!file ||
        !::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        throw std::runtime_error("cannot write a fixture file");
    }
}

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Polls every 100 ms, reading the log as native wchar_t text cut at the first CR LF. A wait of
// 2000 reads up to 21 times, and a wait of 0 reads once.
std::optional<std::wstring> RecordedCommandLine(const Workspace& workspace, DWORD waitMilliseconds) {
    for (DWORD waited = 0;; waited += 100) {
        const std::vector<std::uint8_t> bytes = ReadBytes(workspace.LogPath());
        if (!bytes.empty()) {
            std::wstring record(reinterpret_cast<const wchar_t*>(bytes.data()),
                                bytes.size() / sizeof(wchar_t));
            return record.substr(0, record.find(L"\r\n"));
        }
        if (waited >= waitMilliseconds) {
            return std::nullopt;
        }
        ::Sleep(100);
    }
}

ElvarnProcess::ElvarnProcess(const std::wstring& arguments) {
    const std::wstring program = BuildFolder() + L"Elvarn.exe";
    // The program path is quoted as the first word, and the string is passed by data() because
    // CreateProcessW takes a writable command line.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &info_)) {
        throw std::runtime_error("cannot start Elvarn.exe");
    }
}

ElvarnProcess::~ElvarnProcess() {
    // A process that is still running is ended with exit code 99 and given up to 5 s to finish
    // before its handles are closed.
    if (::WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(info_.hProcess, 99);
        ::WaitForSingleObject(info_.hProcess, 5000);
    }
    ::CloseHandle(info_.hThread);
    ::CloseHandle(info_.hProcess);
}

// Gives nullopt on a timeout or failed wait, otherwise the process's exit code.
std::optional<DWORD> ElvarnProcess::WaitForExit(DWORD milliseconds) {
    if (::WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

// Polls every 100 ms until a window is found, the time runs out or the process has ended, and
// returns nullptr when no window was found.
HWND ElvarnProcess::WaitForWindow(const std::function<bool(HWND)>& accept, DWORD waitMilliseconds) {
    WindowSearch search{info_.dwProcessId, &accept, nullptr};
    for (DWORD waited = 0;; waited += 100) {
        ::EnumWindows(&FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr || waited >= waitMilliseconds ||
            ::WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0) {
            return search.found;
        }
        ::Sleep(100);
    }
}

std::optional<MessageBoxSeen> ElvarnProcess::AnswerMessageBox(DWORD waitMilliseconds) {
    const HWND box = WaitForWindow(
        [](HWND window) {
            wchar_t className[64] = {};
            ::GetClassNameW(window, className, 64);
            // Only windows with this class name count as a message box.
            return std::wstring(className) == L"#32770";
        },
        waitMilliseconds);
    if (box == nullptr) {
        return std::nullopt;
    }
    MessageBoxSeen seen;
    seen.caption = WindowText(box);
    seen.text = WindowText(::GetDlgItem(box, 0xFFFF));
    // The icon's handle belongs to the other process; that the box shows one is what can be seen from here.
    const HWND iconControl = ::GetDlgItem(box, 0x440);
    seen.hasIcon = iconControl != nullptr && ::IsWindowVisible(iconControl) &&
                   ::SendMessageW(iconControl, STM_GETICON, 0, 0) != 0;
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    // Wait for the box to go, so that a later call cannot find it again.
    for (DWORD waited = 0; ::IsWindow(box) && waited < waitMilliseconds; waited += 50) {
        ::Sleep(50);
    }
    return seen;
}

} // namespace e2e
