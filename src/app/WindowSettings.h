// What each window keeps in the settings file: the main window its corner, the running-programs window its
// corner and outer size (that window always saves the file as UTF-16LE).
#pragma once

#include "toolkit/MemIniFile.h"

#include <cstdint>

struct StoredPosition {
    std::int32_t top;
    std::int32_t left;
};

struct StoredBounds {
    std::int32_t top;
    std::int32_t left;
    std::int32_t height;
    std::int32_t width;
};

// The encoding the running-programs window's save always writes.
constexpr TextEncoding RunWindowSaveEncoding = TextEncoding::Utf16LE;

// Each value missing or unreadable in the file keeps the window's current one.
StoredPosition ReadMainWindowPosition(const MemIniFile& ini, StoredPosition current);
void WriteMainWindowPosition(MemIniFile& ini, StoredPosition position);

StoredBounds ReadRunWindowBounds(const MemIniFile& ini, StoredBounds current);
void WriteRunWindowBounds(MemIniFile& ini, StoredBounds bounds);
