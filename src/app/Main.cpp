// The process entry: settings folder, application object, main window, message loop.
#include "app/CommandLine.h"
#include "forms/MainForm.h"
#include "shellutil/ShellFolders.h"
#include "toolkit/Application.h"
#include "toolkit/WideText.h"

#include <windows.h>

// Exits quietly when the settings folder cannot be prepared. The main window is shown only when
// the command line holds nothing after the program's name.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    if (!PrepareSettingsFolder(u"Kuv", false)) {
        return 0;
    }
    Application& application = Application::Instance();
    application.Title = u"Elvarn";
    application.ShowMainForm = SplitCommandLine(FromWide(::GetCommandLineW())).empty();

    TMainForm mainForm;
    // Set before creation, because creation already ends with the launch and the desktop-switch
    // hook writes through this pointer.
    MainForm = &mainForm;
    application.SetMainForm(&mainForm);
    mainForm.CreateMainWindow();
    application.Run(showCommand);
    return 0;
}
