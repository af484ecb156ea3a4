/*
 * Tests the WOW64 helpers without the real system: drive readiness and the drive of a path through
 * injected queries, the redirection guard through injected entry points, and the WOW64 decision.
 * Wow64Active and the entry points are process-wide, so the guard test resets them at its end.
 */
#include "launch/wow64/DriveRules.h"
#include "launch/wow64/RedirectionGuard.h"
#include "launch/wow64/Wow64Decision.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsDriveReadyTest, AsksOnlyAboutLettersAndTakesABackslashAsReady) {
    std::u16string asked;
    // Logs each letter it is asked about and reports only C as present.
    const DriveRootQuery onlyC = [&](char16_t letter) {
        asked.push_back(letter);
        return letter == u'C';
    };
    const struct {
        char16_t c;
        bool ready;
    } cases[] = {{u'C', true},  {u'c', true},   {u'D', false},      {u'z', false},
                 {u'\\', true}, {u'1', false},  {u'.', false},      {u':', false},
                 {u'/', false}, {u'\0', false}, {u'\u00e7', false}, {u'実', false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsDriveReady(c.c, onlyC), c.ready) << static_cast<int>(c.c);
    }
    // Only ASCII letters reach the query, upper-cased first; a backslash is ready without asking,
    // and digits, punctuation, NUL and non-ASCII letters are refused unasked.
    EXPECT_EQ(asked, u"CCDZ");
}

// A drive letter keeps its case, a leading backslash gives a backslash, a relative path takes the
// first character of the current directory, and an empty path or directory gives NUL.
TEST(DriveCharOfPathTest, NamesTheDriveThePathLiesOn) {
    const struct {
        std::u16string path;
        std::u16string currentDirectory;
        char16_t drive;
    } cases[] = {
        {u"C:\\Windows\\notepad.exe", u"D:\\work", u'C'},
        {u"x:relative.exe", u"D:\\work", u'x'},
        {u"\\\\server\\share\\a.exe", u"D:\\work", u'\\'},
        {u"\\rooted.exe", u"D:\\work", u'\\'},
        {u"notepad.exe", u"D:\\work", u'D'},
        {u".\\tool.exe", u"D:\\work", u'D'},
        {u"1.exe", u"E:\\", u'E'},
        {u"a.exe", u"\\\\server\\share", u'\\'},
        {u"", u"D:\\work", u'\0'},
        {u"a.exe", u"", u'\0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DriveCharOfPath(c.path, c.currentDirectory), c.drive)
            << std::string(c.path.begin(), c.path.end());
    }
}

// Disable hands back a marker and Revert logs bad for any other value, showing that the guard
// passes back exactly what Disable stored.
struct GuardLog {
    static inline std::string calls;
    static void Disable(void** oldValue) {
        calls += "off;";
        *oldValue = reinterpret_cast<void*>(0x1234);
    }
    static void Revert(void* oldValue) {
        calls += oldValue == reinterpret_cast<void*>(0x1234) ? "on;" : "bad;";
    }
};

TEST(RedirectionGuardTest, SwitchesInPairsOnlyUnderWow64WithEntryPoints) {
    const struct {
        bool wow64;
        bool entryPoints;
        std::string calls;
    } cases[] = {{true, true, "off;on;"}, {false, true, ""}, {true, false, ""}};
    for (const auto& c : cases) {
        GuardLog::calls.clear();
        Wow64Active = c.wow64;
        SetRedirectionEntryPoints(c.entryPoints ? &GuardLog::Disable : nullptr,
                                  c.entryPoints ? &GuardLog::Revert : nullptr);
        { const RedirectionOffScope scope; }
        EXPECT_EQ(GuardLog::calls, c.calls);
    }
    Wow64Active = false;
    SetRedirectionEntryPoints(nullptr, nullptr);
}

// A present answer decides alone, true only when both its fields are true; without one, version
// 5.2 and later counts as WOW64 and 5.1 and earlier does not.
TEST(DecideWow64Test, TrustsIsWow64ProcessElseTheVersion) {
    const struct {
        std::optional<IsWow64ProcessAnswer> answer;
        WindowsVersion version;
        bool wow64;
    } cases[] = {
        {IsWow64ProcessAnswer{true, true}, {6, 1}, true},
        {IsWow64ProcessAnswer{true, false}, {6, 1}, false},
        {IsWow64ProcessAnswer{false, true}, {6, 1}, false},
        {std::nullopt, {5, 1}, false},
        {std::nullopt, {5, 2}, true},
        {std::nullopt, {6, 0}, true},
        {std::nullopt, {5, 0}, false},
        {std::nullopt, {4, 9}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecideWow64(c.answer, c.version), c.wow64);
    }
}

} // namespace
