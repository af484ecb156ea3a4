/*
 * Decides drive readiness with the system query passed in.
 */
#include "launch/wow64/DriveRules.h"

bool IsDriveReady(char16_t c, const DriveRootQuery& rootQuery) {
    if (c >= u'a' && c <= u'z') {
        c = static_cast<char16_t>(c - 0x20);
    }
    if (c >= u'A' && c <= u'Z') {
        return rootQuery(c);
    }
    return c == u'\\';
}

char16_t DriveCharOfPath(std::u16string_view path, std::u16string_view currentDirectory) {
    if (path.empty()) {
        return u'\0';
    }
    if (path.size() >= 2 && path[1] == u':') {
        // Any character before a colon is taken, letter or not; IsDriveReady then rejects a
        // non-letter such as 1.
        return path[0];
    }
    if (path[0] == u'\\') {
        return u'\\';
    }
    return currentDirectory.empty() ? u'\0' : currentDirectory[0];
}
