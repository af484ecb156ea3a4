/*
 * Tests saving window positions through MemIniFile: the main window keeps Top and Left, the
 * running-programs window keeps four values in IRunWindow, and a missing key leaves the value
 * passed in. Open parses the bytes with Latin-1, LatinUpper and an optional fixed encoding.
 */
#include "app/WindowSettings.h"
#include "support/TextFixtures.h"

#include <gtest/gtest.h>

namespace {

const Latin1CodePage latin1;

// Prefixes the FF FE byte-order mark to the text produced by Utf16Bytes.
Bytes Utf16LE(std::u16string_view text) {
    Bytes bytes{0xFF, 0xFE};
    const Bytes body = Utf16Bytes(text, false);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

MemIniFile Open(const Bytes& bytes, std::optional<TextEncoding> fixed = std::nullopt) {
    return MemIniFile(std::span<const std::uint8_t>(bytes), latin1, &LatinUpper, fixed);
}

TEST(WindowSettingsTest, MainWindowKeepsItsCornerInTheWindowSection) {
    const Bytes file{'[', 'w', 'i', 'n', 'd', 'o', 'w', ']', '\n', 't', 'o', 'p', ' ', '=', ' ', '5', '\n'};
    MemIniFile ini = Open(file);
    const StoredPosition read = ReadMainWindowPosition(ini, {100, 200});
    EXPECT_EQ(read.top, 5);
    EXPECT_EQ(read.left, 200) << "a missing key keeps the current value";
    WriteMainWindowPosition(ini, {-30, 40});
    // The section keeps its lower-case name, the key is rewritten as Top, lines end in CRLF and a
    // blank line closes the section.
    const std::string expected = "[window]\r\nTop=-30\r\nLeft=40\r\n\r\n";
    EXPECT_EQ(ini.Serialize(), Bytes(expected.begin(), expected.end()));
}

TEST(WindowSettingsTest, RunningProgramsWindowSavesItsBoundsAsUtf16) {
    MemIniFile fresh(std::nullopt, latin1, &LatinUpper, RunWindowSaveEncoding);
    // Defaults run top, left, height, width, so the 4 read back is the width.
    EXPECT_EQ(ReadRunWindowBounds(fresh, {1, 2, 3, 4}).width, 4);
    WriteRunWindowBounds(fresh, {10, -1200, 400, 500});
    EXPECT_EQ(fresh.Serialize(),
              Utf16LE(u"[IRunWindow]\r\nTop=10\r\nLeft=-1200\r\nHeight=400\r\nWidth=500\r\n\r\n"));

    const std::string ansiFile = "[Window]\r\nTop=5\r\nLeft=6\r\n";
    // Opened with RunWindowSaveEncoding, an ANSI file saves as UTF-16LE, keeping its Window
    // section and appending IRunWindow after it.
    MemIniFile both = Open(Bytes(ansiFile.begin(), ansiFile.end()), RunWindowSaveEncoding);
    WriteRunWindowBounds(both, {1, 2, 3, 4});
    const Bytes saved = both.Serialize();
    EXPECT_EQ(
        saved,
        Utf16LE(u"[Window]\r\nTop=5\r\nLeft=6\r\n\r\n[IRunWindow]\r\nTop=1\r\nLeft=2\r\nHeight=3\r\nWidth=4"
                u"\r\n\r\n"));

    // Once UTF-16LE, the main window's later saves stay UTF-16LE.
    MemIniFile later = Open(saved);
    WriteMainWindowPosition(later, {7, 8});
    const StoredBounds bounds = ReadRunWindowBounds(later, {0, 0, 0, 0});
    EXPECT_EQ(bounds.height, 3);
    EXPECT_EQ(later.Serialize(),
              Utf16LE(u"[Window]\r\nTop=7\r\nLeft=8\r\n\r\n[IRunWindow]\r\nTop=1\r\nLeft=2\r\nHeight=3"
                      u"\r\nWidth=4\r\n\r\n"));
}

} // namespace
