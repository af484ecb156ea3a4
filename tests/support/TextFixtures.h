// Stand-ins the portable tests share: Latin-1 for the system's ANSI code page, an upper-casing for the
// system's, and hand-coded UTF-16 bytes for expected file contents.
#pragma once

#include "toolkit/TextEncoding.h"

#include <string>
#include <string_view>

// Every byte is one character; characters above U+00FF cannot be written and become "?".
class Latin1CodePage : public AnsiCodePage {
public:
    unsigned Id() const override { return 1252; }
    std::u16string Decode(std::span<const std::uint8_t> bytes) const override {
        return std::u16string(bytes.begin(), bytes.end());
    }
    Bytes Encode(std::u16string_view text) const override {
        Bytes out;
        for (const char16_t c : text) {
            out.push_back(c <= 0xFF ? static_cast<std::uint8_t>(c) : '?');
        }
        return out;
    }
};

// Upper-cases ASCII and the Latin-1 letters, as the system does for them.
inline std::u16string LatinUpper(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    return out;
}

// The UTF-16 units of a text as bytes, without a mark.
inline Bytes Utf16Bytes(std::u16string_view text, bool bigEndian) {
    Bytes out;
    for (const char16_t c : text) {
        const auto high = static_cast<std::uint8_t>(c >> 8);
        const auto low = static_cast<std::uint8_t>(c & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    }
    return out;
}
