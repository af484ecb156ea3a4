/*
 * Records the window each desktop-switch event reports into the main form; once the form's
 * destructor clears MainForm, events change nothing.
 */
#include "launch/DesktopSwitch.h"

#include "forms/MainForm.h"

void CALLBACK DesktopSwitchProc(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
    if (MainForm != nullptr) {
        MainForm->MAdminDlg = window;
    }
}

HWINEVENTHOOK InstallDesktopSwitchHook() {
    return ::SetWinEventHook(EVENT_SYSTEM_DESKTOPSWITCH, EVENT_SYSTEM_DESKTOPSWITCH, nullptr,
                             &DesktopSwitchProc, 0, 0, WINEVENT_OUTOFCONTEXT);
}
