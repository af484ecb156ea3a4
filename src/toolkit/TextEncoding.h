// Text files: byte-order marks, UTF-8 and UTF-16 coding, and the system's ANSI code page.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// The system's ANSI code page. The Windows side converts with the real code page; tests give a table.
class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;
    virtual unsigned Id() const = 0;
    virtual std::u16string Decode(std::span<const std::uint8_t> bytes) const = 0;
    virtual Bytes Encode(std::u16string_view text) const = 0;
};

struct DecodedText {
    TextEncoding encoding;
    std::u16string text;
};

// Decides the encoding by the byte-order mark (UTF-8, UTF-16LE, UTF-16BE, in this order), skips the mark,
// and falls back to the ANSI code page when there is none.
DecodedText DecodeText(std::span<const std::uint8_t> bytes, const AnsiCodePage& ansi);

// The bytes of a text file in the given encoding, led by that encoding's mark. The ANSI code page has no
// mark, except that a system whose ANSI code page is UTF-8 (65001) writes the UTF-8 mark.
Bytes EncodeTextWithMark(std::u16string_view text, TextEncoding encoding, const AnsiCodePage& ansi);

// Plain UTF coding. Malformed UTF-8 becomes U+FFFD; an odd trailing byte of UTF-16 is dropped.
std::u16string DecodeUtf8(std::span<const std::uint8_t> bytes);
Bytes EncodeUtf8(std::u16string_view text);
std::u16string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian);
Bytes EncodeUtf16(std::u16string_view text, bool bigEndian);
