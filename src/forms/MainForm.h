// The main window: the pending launch, the launch request and the close-after-launch timer.
#pragma once

#include "launch/HistoryList.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

#include <string>

class TMainForm : public Form {
public:
    TMainForm();
    ~TMainForm() override;

    // Creates the window, hidden; its creation ends with the launch of the command line, if any.
    void CreateMainWindow();

    HWINEVENTHOOK hEventHook = nullptr;
    // The window the last desktop switch reported, taken as a consent dialog that may still be open.
    HWND MAdminDlg = nullptr;

    void BtnOKClick();

protected:
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormDestroy() override;

private:
    void ProcessCommandLine();
    void LaunchTarget();
    void RecordLaunch();
    void RestorePosition();
    void TimerTimer();

    std::u16string MExe;
    std::u16string MOpt;
    HistoryList history_;
    Timer timer_;
};

extern TMainForm* MainForm;
