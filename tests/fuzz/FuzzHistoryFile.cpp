// Any history file reads without a crash; entries written read back unchanged and split without a crash.
#include "FuzzInput.h"

#include "launch/HistoryEntry.h"
#include "launch/HistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Latin1CodePage ansi;
    const std::vector<std::u16string> entries =
        DecodeHistoryFile(std::span<const std::uint8_t>(data, size), ansi);
    for (const std::u16string& entry : entries) {
        SplitHistoryEntry(entry);
    }
    FuzzCheck(DecodeHistoryFile(EncodeHistoryFile(entries), ansi) == entries);
    return 0;
}
