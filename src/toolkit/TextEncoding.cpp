/*
 * Converts between bytes and UTF-16 text. DecodeText picks a decoder by the leading mark and
 * strips the mark, and EncodeTextWithMark does the reverse and puts the mark in front. Both hand
 * ANSI text to the given AnsiCodePage. The UTF-8 coders work one code point at a time and turn
 * malformed input into U+FFFD rather than failing, while the UTF-16 coders only reorder each
 * unit's two bytes. No state is kept between calls.
 */
#include "toolkit/TextEncoding.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::uint8_t Utf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr std::uint8_t Utf16LEMark[] = {0xFF, 0xFE};
constexpr std::uint8_t Utf16BEMark[] = {0xFE, 0xFF};
constexpr unsigned Utf8CodePage = 65001;
constexpr char16_t Replacement = u'\uFFFD';

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// A code point below U+10000 is written as one unit, any other as a surrogate pair. For U+1F600,
// cp - 0x10000 = 0xF600, which gives high 0xD800 + 0x3D = 0xD83D and low 0xDC00 + 0x200 = 0xDE00.
void AppendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

} // namespace

std::u16string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, minimum = 0x10000;
        } else {
            // A stray continuation byte, or a lead of F8 and above, becomes one U+FFFD and
            // consumes only itself.
            out.push_back(Replacement);
            ++i;
            continue;
        }
        int taken = 1;
        // Only real continuation bytes are taken. For E2 82 41 the loop stops at 41 with taken =
        // 2, so one U+FFFD is written, i advances by 2, and 41 is decoded next as 'A'.
        while (taken < length && i + taken < bytes.size() && (bytes[i + taken] & 0xC0) == 0x80) {
            cp = (cp << 6) | (bytes[i + taken] & 0x3F);
            ++taken;
        }
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        // Leads F5 to F7 pass the length test but give code points above 0x10FFFF, and encoded
        // surrogates are not characters, so both become U+FFFD.
        if (taken < length || cp < minimum || cp > 0x10FFFF || surrogate) {
            out.push_back(Replacement);
        } else {
            AppendCodePoint(out, cp);
        }
        i += taken;
    }
    return out;
}

Bytes EncodeUtf8(std::u16string_view text) {
    Bytes out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one joins into one code point. D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written in four bytes, and any unpaired
        // surrogate is written as U+FFFD.
        char32_t cp = text[i];
        const bool highSurrogate = cp >= 0xD800 && cp <= 0xDBFF;
        if (highSurrogate && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = Replacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<std::uint8_t>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<std::uint8_t>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::u16string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    // The test i + 1 < size stops before an odd last byte, so a 5-byte input yields two units.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned first = bytes[i];
        const unsigned second = bytes[i + 1];
        out.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return out;
}

Bytes EncodeUtf16(std::u16string_view text, bool bigEndian) {
    Bytes out;
    out.reserve(text.size() * 2);
    // Units are written unchanged, surrogates included, with the high byte first only for
    // big-endian.
    for (const char16_t unit : text) {
        const auto high = static_cast<std::uint8_t>(unit >> 8);
        const auto low = static_cast<std::uint8_t>(unit & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    }
    return out;
}

DecodedText DecodeText(std::span<const std::uint8_t> bytes, const AnsiCodePage& ansi) {
    if (StartsWith(bytes, Utf8Mark)) {
        return {TextEncoding::Utf8, DecodeUtf8(bytes.subspan(std::size(Utf8Mark)))};
    }
    if (StartsWith(bytes, Utf16LEMark)) {
        return {TextEncoding::Utf16LE, DecodeUtf16(bytes.subspan(std::size(Utf16LEMark)), false)};
    }
    if (StartsWith(bytes, Utf16BEMark)) {
        return {TextEncoding::Utf16BE, DecodeUtf16(bytes.subspan(std::size(Utf16BEMark)), true)};
    }
    // Without a recognised mark, the whole span, first bytes included, goes to the code page.
    return {TextEncoding::Ansi, ansi.Decode(bytes)};
}

Bytes EncodeTextWithMark(std::u16string_view text, TextEncoding encoding, const AnsiCodePage& ansi) {
    // The mark stays empty unless a case below sets one.
    std::span<const std::uint8_t> mark;
    Bytes body;
    switch (encoding) {
    case TextEncoding::Utf8:
        mark = Utf8Mark;
        body = EncodeUtf8(text);
        break;
    case TextEncoding::Utf16LE:
        mark = Utf16LEMark;
        body = EncodeUtf16(text, false);
        break;
    case TextEncoding::Utf16BE:
        mark = Utf16BEMark;
        body = EncodeUtf16(text, true);
        break;
    case TextEncoding::Ansi:
        if (ansi.Id() == Utf8CodePage) {
            mark = Utf8Mark;
        }
        body = ansi.Encode(text);
        break;
    }
    Bytes out;
    out.reserve(mark.size() + body.size());
    std::copy(mark.begin(), mark.end(), std::back_inserter(out));
    std::copy(body.begin(), body.end(), std::back_inserter(out));
    return out;
}
