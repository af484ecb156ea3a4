#include "app/WindowSettings.h"

#include <gtest/gtest.h>

namespace {

class AsciiCodePage : public AnsiCodePage {
public:
    unsigned Id() const override { return 1252; }
    std::u16string Decode(std::span<const std::uint8_t> bytes) const override {
        return std::u16string(bytes.begin(), bytes.end());
    }
    Bytes Encode(std::u16string_view text) const override { return Bytes(text.begin(), text.end()); }
};

const AsciiCodePage ascii;

std::u16string Upper(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    return out;
}

Bytes Utf16LE(std::u16string_view text) {
    Bytes bytes{0xFF, 0xFE};
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

MemIniFile Open(const Bytes& bytes, std::optional<TextEncoding> fixed = std::nullopt) {
    return MemIniFile(std::span<const std::uint8_t>(bytes), ascii, &Upper, fixed);
}

TEST(WindowSettingsTest, MainWindowKeepsItsCornerInTheWindowSection) {
    const Bytes file{'[', 'w', 'i', 'n', 'd', 'o', 'w', ']', '\n', 't', 'o', 'p', ' ', '=', ' ', '5', '\n'};
    MemIniFile ini = Open(file);
    const StoredPosition read = ReadMainWindowPosition(ini, {100, 200});
    EXPECT_EQ(read.top, 5);
    EXPECT_EQ(read.left, 200) << "a missing key keeps the current value";
    WriteMainWindowPosition(ini, {-30, 40});
    const std::string expected = "[window]\r\nTop=-30\r\nLeft=40\r\n\r\n";
    EXPECT_EQ(ini.Serialize(), Bytes(expected.begin(), expected.end()));
}

TEST(WindowSettingsTest, RunningProgramsWindowSavesItsBoundsAsUtf16) {
    MemIniFile fresh(std::nullopt, ascii, &Upper, RunWindowSaveEncoding);
    EXPECT_EQ(ReadRunWindowBounds(fresh, {1, 2, 3, 4}).width, 4);
    WriteRunWindowBounds(fresh, {10, -1200, 400, 500});
    EXPECT_EQ(fresh.Serialize(),
              Utf16LE(u"[IRunWindow]\r\nTop=10\r\nLeft=-1200\r\nHeight=400\r\nWidth=500\r\n\r\n"));

    const std::string ansiFile = "[Window]\r\nTop=5\r\nLeft=6\r\n";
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
