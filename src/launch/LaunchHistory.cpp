/*
 * Ties the history list to the file Elvarn.lst in the user settings folder. LoadHistory decodes
 * the file into the list, and SaveHistory encodes the list and replaces the file whole.
 */
#include "launch/LaunchHistory.h"

#include "launch/HistoryFile.h"
#include "shellutil/ShellFolders.h"
#include "toolkit/FileIO.h"
#include "toolkit/WideText.h"
#include "toolkit/WinAnsiCodePage.h"

#include <windows.h>

std::u16string HistoryFilePath() {
    return UserSettingsDir + u"Elvarn.lst";
}

HistoryList MakeHistoryList() {
    return HistoryList(
        [](const std::u16string& a, const std::u16string& b) { return ::lstrcmpiW(Wide(a), Wide(b)) == 0; });
}

void LoadHistory(HistoryList& history) {
    const std::u16string path = HistoryFilePath();
    // Without the file the list keeps what it holds, which is empty for a fresh list.
    if (!FileExists(path)) {
        return;
    }
    const Bytes bytes = ReadWholeFile(path);
    history.Assign(DecodeHistoryFile(bytes, WinAnsiCodePage()));
}

void SaveHistory(const HistoryList& history) {
    ReplaceFileAtomically(HistoryFilePath(), EncodeHistoryFile(history.Entries()));
}
