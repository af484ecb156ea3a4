#include "shellutil/VersionTests.h"

#include <windows.h>

namespace {

OSVERSIONINFOW QueryVersion() {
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

} // namespace

bool IsWinVistaOrLater() {
    return QueryVersion().dwMajorVersion >= 6;
}

bool IsWinXPOr2003() {
    const OSVERSIONINFOW info = QueryVersion();
    return info.dwMajorVersion == 5 && info.dwMinorVersion >= 1;
}
