// A failed file operation: which file, what failed, and the system's own reason.
#pragma once

#include "toolkit/AppError.h"

#include <windows.h>

enum class FileAction { Open, Read, Create, Write };

class FileError : public AppError {
public:
    FileError(FileAction action, const std::u16string& path, DWORD systemError);
};

// The system's text for an error code, without the trailing line break.
std::u16string SystemErrorText(DWORD error);
