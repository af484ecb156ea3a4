// Any file reads without a crash, and what a save writes reads back to the same save.
#include "FuzzInput.h"

#include "toolkit/MemIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Latin1CodePage ansi;
    MemIniFile ini(std::span<const std::uint8_t>(data, size), ansi, &LatinUpper);
    ini.ReadInteger(u"Window", u"Top", 0);
    ini.WriteInteger(u"Window", u"Left", -5);
    const Bytes saved = ini.Serialize();
    const MemIniFile reread(std::span<const std::uint8_t>(saved), ansi, &LatinUpper);
    FuzzCheck(reread.ReadInteger(u"Window", u"Left", 0) == -5);
    FuzzCheck(reread.Serialize() == saved);
    return 0;
}
