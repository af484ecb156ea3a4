// The existence and drive tests against the real file system.
#include "TempFolder.h"

#include "launch/wow64/Wow64.h"
#include "toolkit/Handles.h"
#include "toolkit/WideText.h"

#include <gtest/gtest.h>

namespace {

// The first letter from Z backwards that names no drive at all.
char16_t AbsentDriveLetter() {
    // Bit 0 is A, so counting down from 25 checks Z first; NUL comes back only when all 26 letters
    // are in use, which the drive test asserts against before relying on the letter.
    const DWORD drives = ::GetLogicalDrives();
    for (int letter = 25; letter >= 0; --letter) {
        if ((drives & (1u << letter)) == 0) {
            return static_cast<char16_t>(u'A' + letter);
        }
    }
    return u'\0';
}

// Restores the previous current directory on destruction so a changed directory does not leak into
// later tests; the old path is read into a MAX_PATH buffer and cut at its first NUL.
class CurrentDirectoryScope {
public:
    explicit CurrentDirectoryScope(const std::u16string& directory) {
        std::u16string previous(MAX_PATH, u'\0');
        ::GetCurrentDirectoryW(MAX_PATH, WideBuffer(previous));
        previous_ = UpToNul(previous);
        ::SetCurrentDirectoryW(Wide(directory));
    }
    ~CurrentDirectoryScope() { ::SetCurrentDirectoryW(Wide(previous_)); }

private:
    std::u16string previous_;
};

// Directories with or without a trailing backslash, missing files and parents, an empty path, an
// absent drive and a name with invalid characters all report false, while the upper-case name
// still matches.
TEST(FileExistsNoRedirectTest, TellsFilesFromEverythingElse) {
    const TempFolder folder(u"exists");
    const std::u16string file = folder.Make(u"tool one.exe");
    ::CreateDirectoryW(Wide(folder.Path() + u"sub dir"), nullptr);
    const std::u16string absent{AbsentDriveLetter(), u':', u'\\', u'a', u'.', u'e', u'x', u'e'};
    const struct {
        std::u16string path;
        bool exists;
    } cases[] = {
        {file, true},
        {folder.Path() + u"TOOL ONE.EXE", true},
        {folder.Path() + u"sub dir", false},
        {folder.Path() + u"sub dir\\", false},
        {folder.Path() + u"missing.exe", false},
        {folder.Path() + u"missing\\deeper.exe", false},
        {u"", false},
        {absent, false},
        {u"?bad<name>.exe", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExistsNoRedirect(c.path), c.exists) << std::wstring(Wide(c.path));
    }
}

TEST(FileExistsNoRedirectTest, SeesAFileHeldOpenWithoutSharing) {
    const TempFolder folder(u"locked");
    const std::u16string file = folder.Make(u"locked.exe");
    // Share mode 0 refuses every other open while the handle lives, yet the file must still be
    // reported as existing.
    const UniqueFile holder(
        ::CreateFileW(Wide(file), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder.Valid());
    EXPECT_TRUE(FileExistsNoRedirect(file));
}

TEST(FileExistsNoRedirectTest, FindsRelativeNamesInTheCurrentDirectoryOnItsDrive) {
    const TempFolder folder(u"relative");
    folder.Make(u"1.exe");
    folder.Make(u"notepad.exe");
    // Relative names resolve against the folder only while this scope lives.
    const CurrentDirectoryScope inFolder(folder.Path());
    const struct {
        std::u16string path;
        bool exists;
    } cases[] = {
        {u"1.exe", true},  {u".\\1.exe", true},        {u"notepad.exe", true},
        {u"2.exe", false}, {u".\\missing.exe", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExistsNoRedirect(c.path), c.exists) << std::wstring(Wide(c.path));
    }
}

TEST(IsDriveReadyTest, AsksTheSystemAboutLetters) {
    std::u16string system(MAX_PATH, u'\0');
    ::GetSystemDirectoryW(WideBuffer(system), MAX_PATH);
    const char16_t systemDrive = system[0];
    const char16_t absent = AbsentDriveLetter();
    ASSERT_NE(absent, u'\0');
    EXPECT_TRUE(IsDriveReady(systemDrive));
    // Adding 0x20 turns the upper-case drive letter lower-case, which must be accepted too.
    EXPECT_TRUE(IsDriveReady(static_cast<char16_t>(systemDrive + 0x20)));
    EXPECT_TRUE(IsDriveReady(u'\\'));
    EXPECT_FALSE(IsDriveReady(absent));
    EXPECT_FALSE(IsDriveReady(static_cast<char16_t>(absent + 0x20)));
    for (const char16_t c : std::u16string(u"1.:/\u00e9\u5b9f")) {
        EXPECT_FALSE(IsDriveReady(c)) << static_cast<int>(c);
    }
    // SetErrorMode returns the mode in force, so getting SEM_NOOPENFILEERRORBOX back shows
    // IsDriveReady left the error mode as it found it.
    const UINT before = ::SetErrorMode(SEM_NOOPENFILEERRORBOX);
    IsDriveReady(absent);
    EXPECT_EQ(::SetErrorMode(before), UINT{SEM_NOOPENFILEERRORBOX}) << "the error mode is put back";
}

TEST(IsPathDriveReadyTest, TestsTheDriveThePathLiesOn) {
    const std::u16string absent{AbsentDriveLetter(), u':', u'\\'};
    EXPECT_TRUE(IsPathDriveReady(u"C:\\"));
    EXPECT_TRUE(IsPathDriveReady(u"\\\\server\\share\\x.exe"));
    EXPECT_FALSE(IsPathDriveReady(absent + u"x.exe"));
    EXPECT_FALSE(IsPathDriveReady(u""));
    const CurrentDirectoryScope onC(u"C:\\");
    EXPECT_TRUE(IsPathDriveReady(u"nothing-here.exe"));
    EXPECT_TRUE(IsPathDriveReady(u".\\x.exe"));
}

TEST(LoadRedirectionApiTest, LeavesTheGuardInertInA64BitProcess) {
    LoadRedirectionApi();
    // Wow64Active is expected true only in a 32-bit process running under WOW64; in a 64-bit
    // process the off and restore calls must leave file lookups working.
    EXPECT_EQ(Wow64Active, sizeof(void*) == 4 && DetectWow64());
    RedirectionOff();
    RedirectionRestore();
    EXPECT_TRUE(FileExistsNoRedirect(std::u16string(u"C:\\windows\\system32\\kernel32.dll")));
}

} // namespace
