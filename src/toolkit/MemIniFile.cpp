/*
 * Keeps an INI file as text in memory. The constructor decodes the bytes and remembers their
 * encoding for saving, and Parse turns the text into ordered sections of normalised lines. Reads
 * and writes find a section, then a key line, through upper_, so names match regardless of case as
 * that function defines it. Serialize rebuilds the text and encodes it. Comments, blank lines and
 * lines before the first header are dropped while parsing, so a save does not keep them.
 */
#include "toolkit/MemIniFile.h"

#include "toolkit/TextLines.h"

#include <limits>
#include <utility>

namespace {

constexpr std::u16string_view LineBreak = u"\r\n";

// Spaces, tabs and every other control character count as blank at the ends of a line.
std::u16string_view Trim(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] <= u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] <= u' ') {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::u16string KeyLine(std::u16string_view name, std::u16string_view value) {
    std::u16string line(name);
    line += u'=';
    line += value;
    return line;
}

// Example: -205 has magnitude 205, and its digits are put in front one at a time, 5, 0, 2, giving
// -205; the lowest value, -2147483648, becomes magnitude 2147483648.
std::u16string DecimalText(std::int32_t value) {
    // Through the unsigned magnitude, which holds the lowest value too.
    const bool negative = value < 0;
    std::uint32_t magnitude =
        negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? u"-" + digits : digits;
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Leading zeros do not count toward the 8-digit limit: $000000FF gives 255, while $100000000, with
// nine digits, is refused. Eight digits fill all 32 bits, so $FFFFFFFF gives -1.
std::optional<std::int32_t> ParseHex(std::u16string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char16_t c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        if (significant > 0 || digit != 0) {
            if (++significant > 8) {
                return std::nullopt;
            }
        }
        pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    // The pattern is negated as a 32-bit value: "-$80000000" stays the lowest number.
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

std::optional<std::int32_t> ParseDecimal(std::u16string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    // A negative number may reach 2147483648, one more than a positive one; checking after every
    // digit keeps the 64-bit magnitude small.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

// Accepts leading spaces, one sign and a hex prefix; anything else, a trailing space included,
// gives nullopt. Examples: -12 gives -12, -$10 gives -16, 0x1F gives 31, and 1 2 gives nullopt.
std::optional<std::int32_t> ParseIniInteger(std::u16string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == u' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    const std::u16string_view rest = text.substr(pos);
    // $, x and X are tried before 0x, but text starting with 0x matches none of them, so the order
    // does not change the result.
    for (const std::u16string_view prefix : {u"$", u"x", u"X", u"0x", u"0X"}) {
        if (rest.starts_with(prefix)) {
            return ParseHex(rest.substr(prefix.size()), negative);
        }
    }
    return ParseDecimal(rest, negative);
}

// Only the address of ansi is kept, so the code page must outlive the object. Without bytes the
// file starts empty and saves in fixedEncoding, or in ANSI when none is given; a fixed encoding
// takes precedence over the detected one.
MemIniFile::MemIniFile(std::optional<std::span<const std::uint8_t>> bytes, const AnsiCodePage& ansi,
                       UpperCaseFn upper, std::optional<TextEncoding> fixedEncoding)
    : ansi_(&ansi), upper_(std::move(upper)), saveEncoding_(fixedEncoding) {
    if (!bytes) {
        return;
    }
    DecodedText decoded = DecodeText(*bytes, ansi);
    if (!saveEncoding_) {
        saveEncoding_ = decoded.encoding;
    }
    Parse(decoded.text);
}

void MemIniFile::Parse(std::u16string_view text) {
    for (const std::u16string& raw : SplitLines(text)) {
        const std::u16string_view line = Trim(raw);
        if (line.empty() || line.front() == u';') {
            continue;
        }
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            // A repeated header opens a section of its own; lookups find only the first.
            sections_.push_back({std::u16string(Trim(line.substr(1, line.size() - 2))), {}});
            continue;
        }
        // Entries before the first header belong to no section and are lost.
        if (sections_.empty()) {
            continue;
        }
        // A line without = is kept as it stands; otherwise the name and the value are trimmed, so
        // a = 1 is stored as a=1.
        const std::size_t equals = line.find(u'=');
        sections_.back().lines.push_back(
            equals == std::u16string_view::npos
                ? std::u16string(line)
                : KeyLine(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))));
    }
}

std::optional<std::size_t> MemIniFile::FindSection(std::u16string_view name) const {
    const std::u16string wanted = upper_(name);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (upper_(sections_[i].name) == wanted) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> MemIniFile::FindKeyLine(const Section& section, std::u16string_view key) const {
    const std::u16string wanted = upper_(key);
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        const std::u16string_view line = section.lines[i];
        const std::size_t equals = line.find(u'=');
        // Lines without = are skipped, and the first matching key wins.
        if (equals != std::u16string_view::npos && upper_(line.substr(0, equals)) == wanted) {
            return i;
        }
    }
    return std::nullopt;
}

std::int32_t MemIniFile::ReadInteger(std::u16string_view section, std::u16string_view key,
                                     std::int32_t defaultValue) const {
    const std::optional<std::size_t> sectionIndex = FindSection(section);
    if (!sectionIndex) {
        return defaultValue;
    }
    const Section& found = sections_[*sectionIndex];
    const std::optional<std::size_t> lineIndex = FindKeyLine(found, key);
    if (!lineIndex) {
        return defaultValue;
    }
    const std::u16string_view line = found.lines[*lineIndex];
    // FindKeyLine returns only lines that contain =, so this find always succeeds; a value that
    // does not parse gives the default.
    return ParseIniInteger(line.substr(line.find(u'=') + 1)).value_or(defaultValue);
}

void MemIniFile::WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value) {
    std::optional<std::size_t> sectionIndex = FindSection(section);
    if (!sectionIndex) {
        // A new section is appended with its name exactly as passed, untrimmed.
        sections_.push_back({std::u16string(section), {}});
        sectionIndex = sections_.size() - 1;
    }
    Section& target = sections_[*sectionIndex];
    std::u16string line = KeyLine(key, DecimalText(value));
    // An existing key keeps its place and takes the new value, and the key's spelling becomes the
    // one passed.
    if (const std::optional<std::size_t> lineIndex = FindKeyLine(target, key)) {
        target.lines[*lineIndex] = std::move(line);
    } else {
        target.lines.push_back(std::move(line));
    }
}

// Each section is written as its header, its lines and one empty line, every line ending in CR LF.
Bytes MemIniFile::Serialize() const {
    std::u16string text;
    for (const Section& section : sections_) {
        text += u'[';
        text += section.name;
        text += u']';
        text += LineBreak;
        for (const std::u16string& line : section.lines) {
            text += line;
            text += LineBreak;
        }
        text += LineBreak;
    }
    return EncodeTextWithMark(text, saveEncoding_.value_or(TextEncoding::Ansi), *ansi_);
}
