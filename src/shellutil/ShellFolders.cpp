/*
 * Finds the shell's special folders and builds a two-level settings folder beneath the user's or
 * the all-users application data. The folder's path, with a trailing backslash, goes into one of
 * two globals. PrepareSettingsFolder asks GetSpecialFolderPath for the root, creates each level in
 * turn and checks the result with DirectoryExists, which counts a path as present unless the
 * system's error says it is absent.
 */
#include "shellutil/ShellFolders.h"

#include "toolkit/Handles.h"
#include "toolkit/WideText.h"

#include <shlobj.h>

std::u16string UserSettingsDir;
std::u16string CommonSettingsDir;

namespace {

// Maps each enum value to the shell's folder number; -1 comes back only for a value outside the
// enum.
int CsidlOf(SpecialFolder folder) {
    switch (folder) {
    case SpecialFolder::Personal:
        return 0x05;
    case SpecialFolder::AppData:
        return 0x1A;
    case SpecialFolder::LocalAppData:
        return 0x1C;
    case SpecialFolder::CommonAppData:
        return 0x23;
    case SpecialFolder::MyPictures:
        return 0x27;
    case SpecialFolder::CommonDocuments:
        return 0x2E;
    }
    return -1;
}

constexpr std::u16string_view MakerFolder = u"\\Vantry Works";

// These errors mean the path is not there or cannot name anything; any other failure, such as
// denied access, makes DirectoryExists answer true.
bool IsAbsenceError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NOT_READY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return true;
    default:
        return false;
    }
}

// CreateDirectoryW makes one level only, so each parent is created first; whether it worked is
// judged by the DirectoryExists call that ends PrepareSettingsFolder.
void CreateFolderIfMissing(const std::u16string& path) {
    if (!DirectoryExists(path)) {
        ::CreateDirectoryW(Wide(path), nullptr);
    }
}

} // namespace

std::u16string GetSpecialFolderPath(SpecialFolder folder) {
    std::u16string path(MAX_PATH, u'\0');
    // A failed query leaves no folder at all rather than whatever the buffer holds.
    if (FAILED(::SHGetFolderPathW(nullptr, CsidlOf(folder), nullptr, SHGFP_TYPE_CURRENT, WideBuffer(path)))) {
        return {};
    }
    return UpToNul(path);
}

bool DirectoryExists(const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return !IsAbsenceError(::GetLastError());
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return true;
    }
    // Backup semantics is what allows a directory to be opened, and the open follows the link, so
    // a reparse point whose target cannot be opened counts as absent.
    const UniqueFile target(::CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return target.Valid();
}

bool PrepareSettingsFolder(const std::u16string& folderName, bool allUsers) {
    const std::u16string root =
        GetSpecialFolderPath(allUsers ? SpecialFolder::CommonAppData : SpecialFolder::AppData);
    // A reference, so the assignment below and the clearing on failure both land in whichever
    // global was chosen.
    std::u16string& settingsDir = allUsers ? CommonSettingsDir : UserSettingsDir;
    if (root.empty()) {
        settingsDir.clear();
        return false;
    }
    const std::u16string base = root + std::u16string(MakerFolder);
    CreateFolderIfMissing(base);
    const std::u16string folder = base + u"\\" + folderName;
    CreateFolderIfMissing(folder);
    settingsDir = folder + u"\\";
    return DirectoryExists(settingsDir);
}
