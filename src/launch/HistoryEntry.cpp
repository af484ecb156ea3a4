/*
 * Builds a history line by concatenation and parses one by skipping the labels by their length
 * only, without checking their text.
 */
#include "launch/HistoryEntry.h"

namespace {

constexpr std::u16string_view ProgramLabel = u"実行ファイル：\"[";
constexpr std::u16string_view OptionsLabel = u"オプション：\"[";
constexpr std::u16string_view Closing = u"]\"";

} // namespace

std::u16string MakeHistoryEntry(std::u16string_view program, std::u16string_view options) {
    std::u16string entry;
    // The 4 covers the two closing pairs of two characters each.
    entry.reserve(ProgramLabel.size() + program.size() + OptionsLabel.size() + options.size() + 4);
    entry.append(ProgramLabel).append(program).append(Closing);
    entry.append(OptionsLabel).append(options).append(Closing);
    return entry;
}

HistoryTarget SplitHistoryEntry(std::u16string_view entry) {
    HistoryTarget target;
    // Example: the line for C:\a.exe and -x gives program C:\a.exe; after its closing pair and the
    // options label are skipped, it gives options -x.
    std::u16string_view rest = entry.substr(std::min(entry.size(), ProgramLabel.size()));
    const std::size_t programEnd = rest.find(Closing);
    if (programEnd != std::u16string_view::npos) {
        target.program = rest.substr(0, programEnd);
    }
    const std::size_t afterProgram = target.program.size() + Closing.size();
    rest = rest.substr(std::min(rest.size(), afterProgram));
    rest = rest.substr(std::min(rest.size(), OptionsLabel.size()));
    const std::size_t optionsEnd = rest.rfind(Closing);
    if (optionsEnd != std::u16string_view::npos) {
        target.options = rest.substr(0, optionsEnd);
    }
    return target;
}
