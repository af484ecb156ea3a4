/*
 * Gives each test a folder under the user's temporary directory, named after the test, and hands
 * out its path with a trailing backslash. Make writes files into that folder, and the destructor
 * deletes the whole tree. The constructor first removes any leftover folder of the same name, so a
 * run that died earlier starts from empty. Removal is recursive and resets attributes first, so
 * read-only entries inside are removed too.
 */
#include "TempFolder.h"

#include "toolkit/Handles.h"
#include "toolkit/WideText.h"

#include <stdexcept>

namespace {

// A missing path returns at once, and failed deletions are ignored. Attributes are reset before
// deleting because DeleteFileW refuses read-only files.
void RemoveTree(const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    ::SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::DeleteFileW(Wide(path));
        return;
    }
    WIN32_FIND_DATAW entry{};
    const UniqueFind search(::FindFirstFileW(Wide(path + u"\\*"), &entry));
    if (search) {
        do {
            const std::u16string name = FromWide(entry.cFileName);
            // The . and .. entries are skipped so the recursion stays inside the tree. Every other
            // entry is removed before RemoveDirectoryW, which only succeeds on an empty directory.
            if (name != u"." && name != u"..") {
                RemoveTree(path + u"\\" + name);
            }
        } while (::FindNextFileW(search.Get(), &entry));
    }
    ::RemoveDirectoryW(Wide(path));
}

} // namespace

TempFolder::TempFolder(const std::u16string& name) {
    std::u16string temp(MAX_PATH, u'\0');
    ::GetTempPathW(MAX_PATH, WideBuffer(temp));
    // UpToNul cuts the buffer at the terminator GetTempPathW wrote. That path already ends with a
    // backslash, so the name is appended directly.
    path_ = UpToNul(temp) + u"elvarn " + name;
    RemoveTree(path_);
    if (!::CreateDirectoryW(Wide(path_), nullptr)) {
        throw std::runtime_error("cannot create the test folder");
    }
    // The separator is added only after creation, so callers can append file names directly.
    path_ += u"\\";
}

TempFolder::~TempFolder() {
    // Strips the trailing backslash again because RemoveTree appends its own separator.
    RemoveTree(path_.substr(0, path_.size() - 1));
}

std::u16string TempFolder::Make(const std::u16string& name, const std::string& content) const {
    const std::u16string path = path_ + name;
    // CREATE_ALWAYS truncates an existing file of the same name, and the zero share mode keeps
    // others out until the handle closes.
    const UniqueFile file(
        ::CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file ||
        !::WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr)) {
        throw std::runtime_error("cannot create a test file");
    }
    return path;
}
