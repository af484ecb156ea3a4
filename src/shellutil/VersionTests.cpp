/*
 * Reads the Windows version the system reports and classifies it; a failed query leaves the
 * structure zeroed, so both tests then give false.
 */
#include "shellutil/VersionTests.h"

#include <windows.h>

OSVERSIONINFOW QueryWindowsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    ::GetVersionExW(&info);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    return info;
}

bool IsWinVistaOrLater() {
    return QueryWindowsVersion().dwMajorVersion >= 6;
}

bool IsWinXPOr2003() {
    const OSVERSIONINFOW info = QueryWindowsVersion();
    // Minor version 0 is left out.
    return info.dwMajorVersion == 5 && info.dwMinorVersion >= 1;
}
