// The WOW64 redirection guard's kernel side, and the existence and drive tests made with redirection off.
#pragma once

#include "launch/wow64/RedirectionGuard.h"

#include <string>

// Decides Wow64Active from what the system tells.
bool DetectWow64();
// Resolves the two redirection entry points from the system directory's Kernel32.dll; leaves the guard
// inert when the process is not under WOW64 or the library cannot be found.
void LoadRedirectionApi();

// A drive letter (either case) of a drive that answers, or a backslash.
bool IsDriveReady(char16_t c);
// Whether the drive the path lies on is ready; false for an empty path.
bool IsPathDriveReady(const std::u16string& path);
// Whether the path names an existing file on a ready drive, tested with redirection off.
bool FileExistsNoRedirect(const std::u16string& path);
