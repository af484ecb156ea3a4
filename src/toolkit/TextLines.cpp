/*
 * Scans for the next CR or LF and cuts the text there, skipping one LF that follows a CR; for
 * u"a\r\n\r\nb" this gives "a", "" and "b".
 */
#include "toolkit/TextLines.h"

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    // With no NUL, find gives npos and the whole text is kept.
    text = text.substr(0, text.find(u'\0'));
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') {
            ++start;
        }
    }
    return lines;
}
