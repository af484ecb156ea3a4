// Splitting a text file's contents into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// CR LF, a lone CR and a lone LF each end a line; a NUL ends the text. A last line without a break still
// counts, a final break makes no empty last line, and empty lines between others are kept.
std::vector<std::u16string> SplitLines(std::u16string_view text);
