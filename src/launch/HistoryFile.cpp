/*
 * Converts between the history file's bytes and its list of lines; decoding leaves the choice of
 * encoding to DecodeText and the line breaking to SplitLines.
 */
#include "launch/HistoryFile.h"

#include "toolkit/TextLines.h"

std::vector<std::u16string> DecodeHistoryFile(std::span<const std::uint8_t> bytes, const AnsiCodePage& ansi) {
    return SplitLines(DecodeText(bytes, ansi).text);
}

Bytes EncodeHistoryFile(const std::vector<std::u16string>& entries) {
    std::u16string text;
    for (const std::u16string& entry : entries) {
        text += entry;
        text += u"\r\n";
    }
    Bytes bytes{0xFF, 0xFE};
    const Bytes body = EncodeUtf16(text, false);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}
