/*
 * Wraps MultiByteToWideChar and WideCharToMultiByte for one code page, fixed at construction.
 */
#include "toolkit/WinAnsiCodePage.h"

#include "toolkit/WideText.h"

#include <windows.h>

#include <climits>

WinAnsiCodePage::WinAnsiCodePage() : codePage_(::GetACP()) {}

WinAnsiCodePage::WinAnsiCodePage(unsigned codePage) : codePage_(codePage) {}

std::u16string WinAnsiCodePage::Decode(std::span<const std::uint8_t> bytes) const {
    // Empty input, and input too long for the API's int sizes, give an empty result.
    if (bytes.empty() || bytes.size() > INT_MAX) {
        return {};
    }
    const auto* source = reinterpret_cast<const char*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    // The first call, with no buffer, returns the needed length, and the second fills a string of
    // exactly that length.
    const int length = ::MultiByteToWideChar(codePage_, 0, source, size, nullptr, 0);
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    if (length > 0) {
        ::MultiByteToWideChar(codePage_, 0, source, size, WideBuffer(text), length);
    }
    return text;
}

Bytes WinAnsiCodePage::Encode(std::u16string_view text) const {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const auto* source = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(codePage_, 0, source, size, nullptr, 0, nullptr, nullptr);
    // A failed size query returns 0, which leaves the result empty.
    Bytes bytes(static_cast<std::size_t>(std::max(length, 0)));
    if (length > 0) {
        ::WideCharToMultiByte(codePage_, 0, source, size, reinterpret_cast<char*>(bytes.data()), length,
                              nullptr, nullptr);
    }
    return bytes;
}
