// Any file reads without a crash, and what a save writes reads back to the same save.
#include "FuzzInput.h"

#include "toolkit/MemIniFile.h"

namespace {

std::u16string AsciiUpper(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzCodePage ansi;
    MemIniFile ini(std::span<const std::uint8_t>(data, size), ansi, &AsciiUpper);
    ini.ReadInteger(u"Window", u"Top", 0);
    ini.WriteInteger(u"Window", u"Left", -5);
    const Bytes saved = ini.Serialize();
    const MemIniFile reread(std::span<const std::uint8_t>(saved), ansi, &AsciiUpper);
    FuzzCheck(reread.ReadInteger(u"Window", u"Left", 0) == -5);
    FuzzCheck(reread.Serialize() == saved);
    return 0;
}
