/*
 * Fills one SHELLEXECUTEINFOW request with the runas verb and hands it to ShellExecuteExW,
 * returning whether the call succeeded.
 */
#include "launch/RunAsAdmin.h"

#include "toolkit/WideText.h"

#include <shellapi.h>

bool RunAsAdmin(HWND owner, const std::u16string& program, const std::u16string& options) {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof(request);
    request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    request.hwnd = owner;
    request.lpVerb = L"runas";
    request.lpFile = Wide(program);
    request.lpParameters = Wide(options);
    // No directory is given, so the program starts in the current directory.
    request.lpDirectory = nullptr;
    request.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&request) != FALSE;
}
