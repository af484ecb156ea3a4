// Helpers shared by the fuzz targets.
#pragma once

#include "toolkit/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Latin-1 as a stand-in for the system's code page: every byte is one character and back.
class FuzzCodePage : public AnsiCodePage {
public:
    unsigned Id() const override { return 1252; }
    std::u16string Decode(std::span<const std::uint8_t> bytes) const override {
        return std::u16string(bytes.begin(), bytes.end());
    }
    Bytes Encode(std::u16string_view text) const override {
        Bytes bytes;
        for (const char16_t c : text) {
            bytes.push_back(c <= 0xFF ? static_cast<std::uint8_t>(c) : '?');
        }
        return bytes;
    }
};

inline std::u16string AsUtf16(const std::uint8_t* data, std::size_t size) {
    return DecodeUtf16(std::span<const std::uint8_t>(data, size), false);
}

inline void FuzzCheck(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}
