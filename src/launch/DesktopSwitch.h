// Desktop-switch events: the window they report is taken as the consent dialog that is still open.
#pragma once

#include <windows.h>

void CALLBACK DesktopSwitchProc(HWINEVENTHOOK hook, DWORD event, HWND window, LONG objectId, LONG childId,
                                DWORD eventThread, DWORD eventTime);

// Watches every desktop switch of every process, delivered out of context through this thread's messages.
HWINEVENTHOOK InstallDesktopSwitchHook();
