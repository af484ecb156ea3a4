// Which drive a path lies on, and whether that drive is ready, without the system calls themselves.
#pragma once

#include <functional>
#include <string_view>

// Asks the system whether the root of drive letter A-Z answers a size query.
using DriveRootQuery = std::function<bool(char16_t upperLetter)>;

// A letter of either case is asked about (as upper case); a backslash is ready without a query (a UNC path
// or a path rooted on the current drive); every other character is not ready.
bool IsDriveReady(char16_t c, const DriveRootQuery& rootQuery);

// The character that names the drive a path lies on: the letter of "X:" at its start, a leading backslash
// as it stands, else (a relative path) the first character of the current directory. Empty path: U+0000.
char16_t DriveCharOfPath(std::u16string_view path, std::u16string_view currentDirectory);
