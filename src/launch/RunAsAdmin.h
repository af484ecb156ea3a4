// Asks the shell to start a program with administrator rights (the consent dialog of User Account Control).
#pragma once

#include <windows.h>

#include <string>

// Returns once the shell has finished, the consent dialog answered. The shell shows no error of its own.
bool RunAsAdmin(HWND owner, const std::u16string& program, const std::u16string& options);
