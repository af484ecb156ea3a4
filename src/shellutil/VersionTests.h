// Which family of Windows the program runs on.
#pragma once

#include <windows.h>

// The version the system reports to this program (the manifest's supported systems make it the true one).
OSVERSIONINFOW QueryWindowsVersion();

bool IsWinVistaOrLater();
// Windows XP, XP x64 and Server 2003 (not Windows 2000).
bool IsWinXPOr2003();
