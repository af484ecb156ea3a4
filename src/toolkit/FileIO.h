// Whole-file reading and writing for the program's small text files. Failures throw FileError.
#pragma once

#include "toolkit/TextEncoding.h"

#include <string>

// True when the path names a file (not a directory) that exists.
bool FileExists(const std::u16string& path);

// All bytes of the file, read while other writers are refused.
Bytes ReadWholeFile(const std::u16string& path);

// Writes a temporary file beside the target and then puts it in the target's place, so that a failed
// write leaves the earlier file whole. A read-only target is refused, as creating it anew would be.
void ReplaceFileAtomically(const std::u16string& path, std::span<const std::uint8_t> bytes);
