// The history file read and written through the system's real code page conversion.
#include "TempFolder.h"
#include "launch/HistoryFile.h"
#include "launch/LaunchHistory.h"
#include "shellutil/ShellFolders.h"
#include "toolkit/FileIO.h"
#include "toolkit/WinAnsiCodePage.h"

#include <gtest/gtest.h>

namespace {

struct CodePageCase {
    unsigned codePage;
    Bytes ansi;
    std::u16string text;
};

// The same lines in 1252 and in 932 (Shift-JIS, with a trail byte that equals a backslash).
const CodePageCase cases[] = {
    {1252, {'c', 'a', 'f', 0xE9, '\r', '\n', 0x80, '\n', '\n', 'x'}, u"caf\u00e9\r\n\u20ac\n\nx"},
    {932, {0x8E, 0xC0, 0x8D, 0x73, '\r', 0x83, 0x5C, '\r', '\n', '\n', 'x'}, u"実行\rソ\r\n\nx"},
};

TEST(HistoryFileCodePageTest, DecodesTheAnsiCodePagesLineByLine) {
    for (const CodePageCase& c : cases) {
        const WinAnsiCodePage ansi(c.codePage);
        std::vector<std::u16string> expected;
        std::u16string line;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            if (c.text[i] == u'\r' || c.text[i] == u'\n') {
                expected.push_back(line);
                line.clear();
                if (c.text[i] == u'\r' && i + 1 < c.text.size() && c.text[i + 1] == u'\n') {
                    ++i;
                }
            } else {
                line.push_back(c.text[i]);
            }
        }
        expected.push_back(line);
        EXPECT_EQ(DecodeHistoryFile(c.ansi, ansi), expected) << c.codePage;
        EXPECT_EQ(ansi.Encode(c.text), c.ansi) << c.codePage;
    }
}

// Runs under the western and the Japanese locale: the file without a mark is read in the system's own code
// page.
TEST(HistoryFileCodePageTest, LoadsTheSystemsAnsiCodePageAndSavesUtf16) {
    const CodePageCase* current = nullptr;
    for (const CodePageCase& c : cases) {
        if (c.codePage == ::GetACP()) {
            current = &c;
        }
    }
    if (current == nullptr) {
        GTEST_SKIP() << "no fixture for code page " << ::GetACP();
    }
    const TempFolder folder(u"history code page");
    UserSettingsDir = folder.Path();
    ReplaceFileAtomically(HistoryFilePath(), current->ansi);

    HistoryList history = MakeHistoryList();
    LoadHistory(history);
    ASSERT_EQ(history.Entries().size(), 4u);
    EXPECT_EQ(history.Entries().back(), u"x");

    history.Record(u"新しい");
    SaveHistory(history);
    std::vector<std::u16string> expected{u"新しい"};
    expected.insert(expected.end(), history.Entries().begin() + 1, history.Entries().end());
    EXPECT_EQ(ReadWholeFile(HistoryFilePath()), EncodeHistoryFile(expected));
    UserSettingsDir.clear();
}

} // namespace
