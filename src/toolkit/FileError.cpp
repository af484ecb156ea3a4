/*
 * Builds the message of a FileError from the failed action, the path and the system's text for the
 * error code, and also offers that text on its own.
 */
#include "toolkit/FileError.h"

#include "toolkit/WideText.h"

namespace {

std::u16string_view Verb(FileAction action) {
    switch (action) {
    case FileAction::Open:
        return u"Cannot open file";
    case FileAction::Read:
        return u"Cannot read file";
    case FileAction::Create:
        return u"Cannot create file";
    case FileAction::Write:
        return u"Cannot write file";
    }
    // Reached only for a value outside the enum.
    return u"Cannot use file";
}

std::u16string Describe(FileAction action, const std::u16string& path, DWORD systemError) {
    std::u16string text(Verb(action));
    // Example: a failed open of C:\a.ini gives Cannot open file "C:\a.ini". followed by the
    // system's own sentence.
    text += u" \"" + path + u"\". ";
    text += SystemErrorText(systemError);
    return text;
}

} // namespace

FileError::FileError(FileAction action, const std::u16string& path, DWORD systemError)
    : AppError(Describe(action, path, systemError)) {}

std::u16string SystemErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast,
    // and LocalFree below releases it. A code with no text becomes, for example, System error
    // 1234.
    std::u16string text = length == 0 ? u"System error " + FromWide(std::to_wstring(error).c_str()) + u"."
                                      : FromWide(buffer, length);
    if (buffer != nullptr) {
        ::LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' ')) {
        text.pop_back();
    }
    return text;
}
