// The settings file "Elvarn.ini" in the settings folder, opened afresh for each use.
#pragma once

#include "toolkit/MemIniFile.h"
#include "toolkit/WinAnsiCodePage.h"

#include <optional>
#include <string>

class SettingsFile {
public:
    // Reads the file when there is one; throws FileError when it exists but cannot be read.
    explicit SettingsFile(std::optional<TextEncoding> fixedSaveEncoding = std::nullopt);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const MemIniFile& Ini() const { return ini_; }
    MemIniFile& Ini() { return ini_; }
    // Replaces the file with the copy in memory; throws FileError when it cannot be written.
    void UpdateFile();

    static std::u16string Path();

private:
    WinAnsiCodePage ansi_;
    MemIniFile ini_;
};

// The system's Unicode upper-casing, by which section and key names are compared.
std::u16string SystemUpperCase(std::u16string_view text);
