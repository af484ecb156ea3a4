// One line of the launch history: the program and its option string, each behind a label.
#pragma once

#include <string>
#include <string_view>

struct HistoryTarget {
    std::u16string program;
    std::u16string options;
};

// 実行ファイル："[program]"オプション："[options]", nothing escaped.
std::u16string MakeHistoryEntry(std::u16string_view program, std::u16string_view options);

// Turns a picked entry back into program and options. The program ends at the first "]" followed by a
// quotation mark (a recorded program names an existing file, so it holds no quotation mark); the options end
// at the last such pair, so options that themselves hold one come back whole. A line that does not follow
// the syntax gives empty fields.
HistoryTarget SplitHistoryEntry(std::u16string_view entry);
