// Whole-file reading and the atomic replacement against the real file system.
#include "TempFolder.h"

#include "toolkit/FileError.h"
#include "toolkit/FileIO.h"
#include "toolkit/Handles.h"
#include "toolkit/WideText.h"

#include <gtest/gtest.h>

namespace {

// The two contents differ in length, three bytes and four, so a replace that kept stale bytes or
// failed to truncate would show up in the comparisons.
const Bytes earlier{'o', 'l', 'd'};
const Bytes later{'n', 'e', 'w', '!'};

// Counts only the plain files directly inside folder, which must already end with a separator
// because the wildcard is appended without one. Subfolders are skipped, and a missing folder gives
// zero because an invalid search handle skips the loop.
std::size_t FilesIn(const std::u16string& folder) {
    WIN32_FIND_DATAW entry{};
    const UniqueFind search(::FindFirstFileW(Wide(folder + u"*"), &entry));
    std::size_t count = 0;
    if (search) {
        do {
            count += (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
        } while (::FindNextFileW(search.Get(), &entry));
    }
    return count;
}

TEST(FileIOTest, ReplacesAndCreatesWholeFiles) {
    const TempFolder folder(u"replace");
    const std::u16string path = folder.Path() + u"data.lst";
    // The first call creates the file and the second overwrites it. The third writes an empty
    // file, which must read back as zero bytes rather than fail.
    ReplaceFileAtomically(path, earlier);
    EXPECT_EQ(ReadWholeFile(path), earlier);
    ReplaceFileAtomically(path, later);
    EXPECT_EQ(ReadWholeFile(path), later);
    ReplaceFileAtomically(path, Bytes{});
    EXPECT_EQ(ReadWholeFile(path), Bytes{});
    EXPECT_EQ(FilesIn(folder.Path()), 1u) << "no temporary file is left behind";
}

TEST(FileIOTest, AFailedReplaceKeepsTheEarlierFileAndSaysWhy) {
    // Each obstacle gets a fresh folder: a handle that shares nothing, a handle that shares only
    // reading (so writing is still refused), the read-only attribute, and a directory standing at
    // the file's path.
    enum class Obstacle { HeldWithoutSharing, HeldForReading, ReadOnly, Directory };
    for (const Obstacle obstacle :
         {Obstacle::HeldWithoutSharing, Obstacle::HeldForReading, Obstacle::ReadOnly, Obstacle::Directory}) {
        const TempFolder folder(u"refused");
        const std::u16string path = folder.Path() + u"data.lst";
        UniqueFile holder;
        if (obstacle == Obstacle::Directory) {
            ::CreateDirectoryW(Wide(path), nullptr);
        } else {
            ReplaceFileAtomically(path, earlier);
        }
        if (obstacle == Obstacle::HeldWithoutSharing || obstacle == Obstacle::HeldForReading) {
            holder.Reset(::CreateFileW(Wide(path), GENERIC_READ,
                                       obstacle == Obstacle::HeldForReading ? FILE_SHARE_READ : 0, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            // If the holding handle could not be opened, the case would prove nothing, so the
            // whole test stops.
            ASSERT_TRUE(holder.Valid());
        }
        if (obstacle == Obstacle::ReadOnly) {
            ::SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_READONLY);
        }
        try {
            ReplaceFileAtomically(path, later);
            // Reaching this line means ReplaceFileAtomically returned without throwing a
            // FileError.
            ADD_FAILURE() << "the replace was not refused, case " << static_cast<int>(obstacle);
        } catch (const FileError& error) {
            const std::u16string& text = error.Message();
            EXPECT_EQ(text.find(u"Cannot create file \"" + path + u"\". "), 0u) << std::wstring(Wide(text));
            // The fixed prefix is path.size() + 23 characters long, so this demands at least two
            // characters after it.
            EXPECT_GT(text.size(), path.size() + 24) << "the system's reason follows";
        }
        // The holder is closed and the read-only attribute is cleared before the checks. This lets
        // ReadWholeFile open the file and lets TempFolder remove it afterwards.
        holder.Reset();
        ::SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
        if (obstacle != Obstacle::Directory) {
            EXPECT_EQ(ReadWholeFile(path), earlier) << static_cast<int>(obstacle);
        }
        // FilesIn skips directories, so the directory case counts zero. Every other case must
        // leave only the original file.
        EXPECT_EQ(FilesIn(folder.Path()), obstacle == Obstacle::Directory ? 0u : 1u);
    }
}

TEST(FileIOTest, ReadingRefusesWhileAnotherProcessMayWrite) {
    const TempFolder folder(u"read");
    const std::u16string path = folder.Path() + u"data.lst";
    ReplaceFileAtomically(path, earlier);
    const UniqueFile writer(::CreateFileW(Wide(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(writer.Valid());
    // The writer holds write access, so any open that does not share writing is refused. The throw
    // shows that ReadWholeFile reports this as a FileError instead of reading a file that may be
    // changing.
    EXPECT_THROW(ReadWholeFile(path), FileError);
    // A missing file also throws, rather than yielding empty bytes.
    EXPECT_THROW(ReadWholeFile(folder.Path() + u"missing.lst"), FileError);
}

} // namespace
