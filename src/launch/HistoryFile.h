// The bytes of the history file: read in any of the accepted encodings, written as UTF-16LE with its mark.
#pragma once

#include "toolkit/TextEncoding.h"

#include <string>
#include <vector>

std::vector<std::u16string> DecodeHistoryFile(std::span<const std::uint8_t> bytes, const AnsiCodePage& ansi);

// FF FE, then every entry followed by CR LF, the last one included.
Bytes EncodeHistoryFile(const std::vector<std::u16string>& entries);
