/*
 * Reads a file whole, or replaces one by writing a temporary file beside it and moving that over
 * the target. ReplaceFileAtomically checks the target, gets a temporary name in the target's
 * folder, writes and flushes through WriteAll, closes the handle and only then moves.
 * TemporaryFile deletes the temporary on any throw before the move. Every failure becomes a
 * FileError carrying the action, the path and the system code.
 */
#include "toolkit/FileIO.h"

#include "toolkit/FileError.h"
#include "toolkit/Handles.h"
#include "toolkit/WideText.h"

namespace {

// Larger files are none of ours; refusing them keeps a damaged file from exhausting memory.
constexpr LONGLONG MaximumFileSize = 256LL * 1024 * 1024;

// Keeps the trailing separator: C:\data\a.ini gives C:\data\, and a bare name gives the current
// folder.
std::u16string FolderOf(const std::u16string& path) {
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? u"." : path.substr(0, slash + 1);
}

// Gives the system's error code of the failed step, or 0.
DWORD WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // At most 1 MiB goes out per call; written advances the span, so a short write continues
        // on the next pass. The flush at the end pushes the data to disk before the move.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return ::GetLastError();
        }
        bytes = bytes.subspan(written);
    }
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

// Removes the temporary file unless it has taken the target's place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::u16string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!kept_) {
            ::DeleteFileW(Wide(path_));
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::u16string& Path() const { return path_; }
    // Called once the move has succeeded, so the destructor no longer deletes the path.
    void Keep() { kept_ = true; }

private:
    std::u16string path_;
    bool kept_ = false;
};

} // namespace

bool FileExists(const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

Bytes ReadWholeFile(const std::u16string& path) {
    UniqueFile file(::CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        throw FileError(FileAction::Open, path, ::GetLastError());
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size)) {
        throw FileError(FileAction::Read, path, ::GetLastError());
    }
    if (size.QuadPart > MaximumFileSize) {
        throw FileError(FileAction::Read, path, ERROR_FILE_TOO_LARGE);
    }
    // The size is at most 256 MiB here, so neither this cast nor the DWORD request below can
    // overflow.
    Bytes bytes(static_cast<std::size_t>(size.QuadPart));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read,
                        nullptr)) {
            throw FileError(FileAction::Read, path, ::GetLastError());
        }
        // A zero read means the file ended early, for example because it shrank after its size was
        // taken; the buffer is then cut to what was read.
        if (read == 0) {
            break;
        }
        filled += read;
    }
    bytes.resize(filled);
    return bytes;
}

void ReplaceFileAtomically(const std::u16string& path, std::span<const std::uint8_t> bytes) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw FileError(FileAction::Create, path, ERROR_ACCESS_DENIED);
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw FileError(FileAction::Create, path, ERROR_ACCESS_DENIED);
    }
    std::u16string name(MAX_PATH, u'\0');
    // With 0 as the unique number the system also creates the empty file, which CREATE_ALWAYS
    // below then truncates.
    if (::GetTempFileNameW(Wide(FolderOf(path)), L"elv", 0, WideBuffer(name)) == 0) {
        throw FileError(FileAction::Create, path, ::GetLastError());
    }
    TemporaryFile temporary(UpToNul(name));
    {
        UniqueFile file(::CreateFileW(Wide(temporary.Path()), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            throw FileError(FileAction::Create, path, ::GetLastError());
        }
        if (const DWORD error = WriteAll(file.Get(), bytes); error != 0) {
            throw FileError(FileAction::Write, path, error);
        }
    }
    // The write handle was closed at the end of the block above; the move needs that, because the
    // file was opened without sharing.
    if (!::MoveFileExW(Wide(temporary.Path()), Wide(path),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw FileError(FileAction::Create, path, ::GetLastError());
    }
    temporary.Keep();
}
