// The settings file held in memory: sections of key lines, read and rewritten whole.
#pragma once

#include "toolkit/TextEncoding.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The system's Unicode upper-casing; names are matched by comparing both sides upper-cased.
using UpperCaseFn = std::function<std::u16string(std::u16string_view)>;

class MemIniFile {
public:
    // bytes: the file's contents, or nullopt when there is no file. fixedEncoding, when given, is the save
    // encoding whatever the file held. The code page is referred to, not copied: it must outlive the object.
    MemIniFile(std::optional<std::span<const std::uint8_t>> bytes, const AnsiCodePage& ansi,
               UpperCaseFn upper, std::optional<TextEncoding> fixedEncoding = std::nullopt);

    // The key's value in the first section of that name, or the default when it is missing or does not
    // convert.
    std::int32_t ReadInteger(std::u16string_view section, std::u16string_view key,
                             std::int32_t defaultValue) const;

    // Replaces the first line of the key, or adds one after the section's last line (and the section after
    // all others when there is none); the key keeps the caller's letter case.
    void WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value);

    // The whole file as it is written back: each section's header, its lines and an empty line, every line
    // ending in CR LF, in the save encoding (the ANSI code page when none is set) led by its mark.
    Bytes Serialize() const;

private:
    struct Section {
        std::u16string name;
        std::vector<std::u16string> lines; // "name=value", or a text without "="
    };

    void Parse(std::u16string_view text);
    // Indexes of the first section, and of the first key line in a section, whose name matches.
    std::optional<std::size_t> FindSection(std::u16string_view name) const;
    std::optional<std::size_t> FindKeyLine(const Section& section, std::u16string_view key) const;

    const AnsiCodePage* ansi_;
    UpperCaseFn upper_;
    std::optional<TextEncoding> saveEncoding_;
    std::vector<Section> sections_;
};

// A value's conversion: optional leading spaces and sign, then decimal digits within the signed 32-bit range,
// or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and at most eight significant hex digits taken as a
// 32-bit pattern. The whole text must be used up; anything else gives nullopt.
std::optional<std::int32_t> ParseIniInteger(std::u16string_view text);
