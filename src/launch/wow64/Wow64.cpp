/*
 * Finds out whether the process runs under WOW64, wires the kernel's redirection functions into
 * the guard, and tests files and drives with redirection off. DetectWow64 sets Wow64Active, which
 * the guard checks on every switch. LoadRedirectionApi must run before any redirection-free test
 * for the guard to do anything. FileExistsNoRedirect first checks that the path's drive is ready,
 * then looks at the file itself.
 */
#include "launch/wow64/Wow64.h"

#include "launch/wow64/DriveRules.h"
#include "launch/wow64/Wow64Decision.h"
#include "shellutil/VersionTests.h"
#include "toolkit/Handles.h"
#include "toolkit/WideText.h"

namespace {

using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
using Wow64DisableFn = BOOL(WINAPI*)(PVOID*);
using Wow64RevertFn = BOOL(WINAPI*)(PVOID);

Wow64DisableFn kernelDisable = nullptr;
Wow64RevertFn kernelRevert = nullptr;

// Adapt the kernel's BOOL-returning functions to the guard's void signatures; their results are
// dropped.
void DisableThunk(void** oldValue) {
    kernelDisable(oldValue);
}
void RevertThunk(void* oldValue) {
    kernelRevert(oldValue);
}

template <typename Fn> Fn Resolve(HMODULE module, const char* name) {
    // GetProcAddress gives null for a name the module does not export, so callers test the result.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

WindowsVersion PlatformVersion() {
    const OSVERSIONINFOW info = QueryWindowsVersion();
    return {info.dwMajorVersion, info.dwMinorVersion};
}

std::u16string CurrentDirectory() {
    // Asking with size 0 returns the length needed, including the terminating NUL; UpToNul trims
    // that NUL from the filled string.
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    if (length == 0) {
        return {};
    }
    std::u16string directory(length, u'\0');
    ::GetCurrentDirectoryW(length, WideBuffer(directory));
    return UpToNul(directory);
}

bool IsAbsenceError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

// A reparse point that is not a directory counts when its target opens, or is only locked.
bool ReparseTargetOpens(const std::u16string& path) {
    const UniqueFile file(::CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.Valid() || ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// A file locked by another process may refuse even its attributes; a directory search still sees it.
bool SearchFindsFile(const std::u16string& path) {
    WIN32_FIND_DATAW entry{};
    const UniqueFind search(::FindFirstFileW(Wide(path), &entry));
    return search.Valid() && (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool NamesExistingFile(const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Not-found and invalid-name errors end the test at once; any other error gets the
        // directory search.
        return !IsAbsenceError(::GetLastError()) && SearchFindsFile(path);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // Opening follows the link, so a link whose target is gone counts as absent.
        return ReparseTargetOpens(path);
    }
    return true;
}

} // namespace

bool DetectWow64() {
    std::optional<IsWow64ProcessAnswer> answer;
    if (const auto isWow64Process =
            Resolve<IsWow64ProcessFn>(::GetModuleHandleW(L"Kernel32.dll"), "IsWow64Process")) {
        BOOL wow64 = FALSE;
        const bool succeeded = isWow64Process(::GetCurrentProcess(), &wow64) != FALSE;
        answer = IsWow64ProcessAnswer{succeeded, wow64 != FALSE};
    }
    Wow64Active = DecideWow64(answer, PlatformVersion());
    return Wow64Active;
}

void LoadRedirectionApi() {
    if (!DetectWow64()) {
        return;
    }
    std::u16string systemDirectory(MAX_PATH, u'\0');
    if (::GetSystemDirectoryW(WideBuffer(systemDirectory), MAX_PATH) == 0) {
        return;
    }
    // By absolute path, so that no Kernel32.dll planted beside the program is loaded instead.
    const std::u16string kernelPath = UpToNul(systemDirectory) + u"\\Kernel32.dll";
    const UniqueModule kernel(::LoadLibraryW(Wide(kernelPath)));
    if (!kernel) {
        return;
    }
    kernelDisable = Resolve<Wow64DisableFn>(kernel.Get(), "Wow64DisableWow64FsRedirection");
    kernelRevert = Resolve<Wow64RevertFn>(kernel.Get(), "Wow64RevertWow64FsRedirection");
    // Kernel32.dll stays loaded for the life of every process, so the addresses outlive the handle.
    SetRedirectionEntryPoints(kernelDisable != nullptr ? &DisableThunk : nullptr,
                              kernelRevert != nullptr ? &RevertThunk : nullptr);
}

bool IsDriveReady(char16_t c) {
    return IsDriveReady(c, [](char16_t letter) {
        const std::u16string root{letter, u':', u'\\'};
        // Suppresses the system's critical-error dialog while querying a drive with no medium,
        // such as an empty removable drive.
        const ErrorModeScope quiet(SEM_FAILCRITICALERRORS);
        ULARGE_INTEGER available{};
        return ::GetDiskFreeSpaceExW(Wide(root), &available, nullptr, nullptr) != FALSE;
    });
}

bool IsPathDriveReady(const std::u16string& path) {
    // Example: a relative path with the current directory D:\work tests drive D.
    return !path.empty() && IsDriveReady(DriveCharOfPath(path, CurrentDirectory()));
}

bool FileExistsNoRedirect(const std::u16string& path) {
    const RedirectionOffScope redirectionOff;
    // The drive is checked first, so a drive that is not ready is never touched by the file calls.
    return IsPathDriveReady(path) && NamesExistingFile(path);
}
