// Which family of Windows the program runs on.
#pragma once

bool IsWinVistaOrLater();
// Windows XP, XP x64 and Server 2003 (not Windows 2000).
bool IsWinXPOr2003();
