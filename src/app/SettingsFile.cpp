/*
 * Loads the settings file fully into an in-memory INI object at construction and writes the whole
 * object back on request. ansi_ is declared before ini_, so it already exists when OpenIni
 * receives it.
 */
#include "app/SettingsFile.h"

#include "shellutil/ShellFolders.h"
#include "toolkit/FileIO.h"
#include "toolkit/WideText.h"

#include <windows.h>

namespace {

MemIniFile OpenIni(const AnsiCodePage& ansi, std::optional<TextEncoding> fixedSaveEncoding) {
    const std::u16string path = SettingsFile::Path();
    // A missing file gives an empty INI rather than an error.
    if (!FileExists(path)) {
        return MemIniFile(std::nullopt, ansi, &SystemUpperCase, fixedSaveEncoding);
    }
    const Bytes bytes = ReadWholeFile(path);
    return MemIniFile(std::span<const std::uint8_t>(bytes), ansi, &SystemUpperCase, fixedSaveEncoding);
}

} // namespace

std::u16string SystemUpperCase(std::u16string_view text) {
    std::u16string upper(text);
    // Upper-cases in place on the copy; an empty string skips the call.
    if (!upper.empty()) {
        ::CharUpperBuffW(WideBuffer(upper), static_cast<DWORD>(upper.size()));
    }
    return upper;
}

SettingsFile::SettingsFile(std::optional<TextEncoding> fixedSaveEncoding)
    : ini_(OpenIni(ansi_, fixedSaveEncoding)) {}

std::u16string SettingsFile::Path() {
    return UserSettingsDir + u"Elvarn.ini";
}

void SettingsFile::UpdateFile() {
    ReplaceFileAtomically(Path(), ini_.Serialize());
}
