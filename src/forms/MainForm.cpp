/*
 * Drives one launch from window creation to close. FormCreate readies the redirection guard, the
 * desktop-switch hook, the history and the position, then calls ProcessCommandLine. LaunchTarget
 * waits out an open consent dialog, records the launch, runs the program elevated and starts the
 * one-second timer whose tick closes the window. FormCloseQuery saves the position and FormDestroy
 * removes the hook.
 */
#include "forms/MainForm.h"

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "app/WindowSettings.h"
#include "launch/DesktopSwitch.h"
#include "launch/HistoryEntry.h"
#include "launch/LaunchHistory.h"
#include "launch/RunAsAdmin.h"
#include "launch/wow64/Wow64.h"
#include "shellutil/VersionTests.h"
#include "shellutil/WindowPlacement.h"
#include "toolkit/Application.h"
#include "toolkit/WideText.h"

TMainForm* MainForm = nullptr;

namespace {

constexpr UINT ConsentPollMilliseconds = 500;

bool CommandLineMode() {
    return !Application::Instance().ShowMainForm;
}

} // namespace

TMainForm::TMainForm() : history_(MakeHistoryList()) {
    timer_.SetInterval(1000);
    timer_.OnTimer = [this] {
        TimerTimer();
    };
}

TMainForm::~TMainForm() {
    if (MainForm == this) {
        MainForm = nullptr;
    }
}

void TMainForm::CreateMainWindow() {
    FormStyle style;
    style.caption = u"Elvarn";
    style.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    style.clientWidth = 694;
    style.clientHeight = 151;
    Create(style);
}

void TMainForm::FormCreate() {
    try {
        LoadRedirectionApi();
        if (IsWinVistaOrLater()) {
            hEventHook = InstallDesktopSwitchHook();
        }
        LoadHistory(history_);
        RestorePosition();
        EnsureWindowVisible(Handle());
        ProcessCommandLine();
    } catch (...) {
        // A hidden window that never closes would leave the process behind with no way to end it.
        if (CommandLineMode()) {
            timer_.SetEnabled(true);
        }
        throw;
    }
}

void TMainForm::RestorePosition() {
    // A settings file that cannot be read leaves the window where it is; creation goes on.
    Application::Instance().Dispatch([this] {
        const SettingsFile settings;
        const StoredPosition position = ReadMainWindowPosition(settings.Ini(), {Top(), Left()});
        SetTop(position.top);
        SetLeft(position.left);
    });
}

void TMainForm::ProcessCommandLine() {
    const std::vector<std::u16string> arguments = SplitCommandLine(FromWide(::GetCommandLineW()));
    if (arguments.empty()) {
        return;
    }
    // Only an existing first argument is launched; the remaining arguments become its option
    // string.
    if (FileExistsNoRedirect(arguments[0])) {
        MExe = arguments[0];
        MOpt = RebuildOptions(arguments, &FileExistsNoRedirect);
        LaunchTarget();
        return;
    }
    // A missing program shows an error naming it, and the timer still closes the window.
    Application::Instance().MessageBox(arguments[0] + u"が存在しません。", u"Elvarn", MB_OK | MB_ICONERROR);
    timer_.SetEnabled(true);
}

void TMainForm::BtnOKClick() {
    LaunchTarget();
}

void TMainForm::LaunchTarget() {
    // Pumping messages while waiting lets the out-of-context hook run, which may replace
    // MAdminDlg; the loop ends once that window is gone.
    while (MAdminDlg != nullptr && ::IsWindow(MAdminDlg)) {
        ::Sleep(ConsentPollMilliseconds);
        Application::Instance().ProcessMessages();
    }
    // History is written before the launch, and only for a program that exists; a FileError from
    // saving it leaves the launch undone.
    if (FileExistsNoRedirect(MExe)) {
        RecordLaunch();
    }
    {
        // Redirection goes off only around the launch and comes back at the closing brace. The
        // existence test's own scope has already ended by then, so the two never nest.
        const RedirectionOffScope redirectionOff;
        RunAsAdmin(::GetDesktopWindow(), MExe, MOpt);
    }
    timer_.SetEnabled(true);
}

void TMainForm::RecordLaunch() {
    history_.Record(MakeHistoryEntry(MExe, MOpt));
    SaveHistory(history_);
}

void TMainForm::TimerTimer() {
    Close();
}

bool TMainForm::FormCloseQuery() {
    // A fresh read keeps the file's other sections; only the two keys change.
    SettingsFile settings;
    WriteMainWindowPosition(settings.Ini(), {Top(), Left()});
    settings.UpdateFile();
    return true;
}

void TMainForm::FormDestroy() {
    if (IsWinVistaOrLater() && hEventHook != nullptr) {
        ::UnhookWinEvent(hEventHook);
        hEventHook = nullptr;
    }
}
