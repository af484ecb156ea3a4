// The system's ANSI code page, converted by the system itself.
#pragma once

#include "toolkit/TextEncoding.h"

class WinAnsiCodePage : public AnsiCodePage {
public:
    WinAnsiCodePage(); // the active code page (GetACP)
    explicit WinAnsiCodePage(unsigned codePage);
    unsigned Id() const override { return codePage_; }
    std::u16string Decode(std::span<const std::uint8_t> bytes) const override;
    Bytes Encode(std::u16string_view text) const override;

private:
    unsigned codePage_;
};
