/*
 * Splits a UTF-16 command line into arguments without the program's own name, and joins arguments
 * back into an option string. ReadToken advances a position shared across calls, so tokens come
 * out in order.
 */
#include "app/CommandLine.h"

namespace {

constexpr char16_t Quote = u'"';

bool IsSeparator(char16_t c) {
    return c >= 0x01 && c <= 0x20;
}

// Reads one token from position pos on and moves pos past it.
std::u16string ReadToken(std::u16string_view text, std::size_t& pos) {
    // Loops so that several doubled quotation marks in a row, with separators between them, are
    // all skipped.
    for (;;) {
        while (pos < text.size() && IsSeparator(text[pos])) {
            ++pos;
        }
        if (pos + 1 < text.size() && text[pos] == Quote && text[pos + 1] == Quote) {
            pos += 2;
            continue;
        }
        break;
    }
    std::u16string token;
    while (pos < text.size() && text[pos] > 0x20) {
        // Example: a"b c"d reads as ab cd; a quotation mark with no partner copies to the end of
        // the text.
        if (text[pos] == Quote) {
            ++pos;
            while (pos < text.size() && text[pos] != Quote) {
                token.push_back(text[pos++]);
            }
            if (pos < text.size()) {
                ++pos;
            }
        } else {
            token.push_back(text[pos++]);
        }
    }
    return token;
}

bool NeedsQuotes(const std::u16string& argument) {
    return argument.find_first_of(u" \t") != std::u16string::npos;
}

} // namespace

std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine) {
    const std::u16string_view text = commandLine.substr(0, commandLine.find(u'\0'));
    std::size_t pos = 0;
    // Discards the program's own name.
    ReadToken(text, pos);
    std::vector<std::u16string> arguments;
    for (;;) {
        std::u16string token = ReadToken(text, pos);
        if (token.empty()) {
            return arguments;
        }
        arguments.push_back(std::move(token));
    }
}

std::u16string RebuildOptions(const std::vector<std::u16string>& arguments,
                              const std::function<bool(const std::u16string&)>& fileExists) {
    std::u16string options;
    // Index 0 is the target program, not an option. Example: {t.exe, a b, -v}, neither of the last
    // two a file, gives "a b" -v.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (i > 1) {
            options.push_back(u' ');
        }
        const std::u16string& argument = arguments[i];
        if (fileExists(argument) || NeedsQuotes(argument)) {
            options += Quote + argument + Quote;
        } else {
            options += argument;
        }
    }
    return options;
}
