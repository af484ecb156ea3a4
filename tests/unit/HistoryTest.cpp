/*
 * Checks the launch history at three levels: one entry joining a program and its options behind
 * fixed labels, the in-memory list of entries, and the UTF-16LE file that stores them. Lists
 * compare entries through LatinUpper, and files are read with the Latin-1 code page from the
 * shared fixtures, so results do not depend on the system's settings. Expected file bytes come
 * from Utf16Bytes rather than from the encoder under test.
 */
#include "launch/HistoryEntry.h"
#include "launch/HistoryFile.h"
#include "launch/HistoryList.h"
#include "support/TextFixtures.h"

#include <gtest/gtest.h>

namespace {

// Entries count as equal when their LatinUpper forms match, so recording ignores letter case for
// ASCII and Latin-1 letters.
HistoryList MakeList() {
    return HistoryList(
        [](const std::u16string& a, const std::u16string& b) { return LatinUpper(a) == LatinUpper(b); });
}

TEST(HistoryEntryTest, JoinsTheLabelledPieces) {
    EXPECT_EQ(MakeHistoryEntry(u"C:\\a.exe", u"/x"), u"実行ファイル：\"[C:\\a.exe]\"オプション：\"[/x]\"");
    // Each part sits inside "[ and ]" after its label; empty options still give the brackets.
    EXPECT_EQ(MakeHistoryEntry(u"C:\\a.exe", u""), u"実行ファイル：\"[C:\\a.exe]\"オプション：\"[]\"");
}

TEST(HistoryEntryTest, SplitsBackWhatItBuilt) {
    const HistoryTarget targets[] = {
        {u"C:\\a.exe", u"/x"},
        {u"C:\\Program Files\\b.exe", u""},
        {u"C:\\c.exe", u"\"C:\\Data\\a b.txt\" /y"},
        {u"C:\\[x]\\d.exe", u"[a] [b]"},
        // Options that themselves end in ]" come back whole.
        {u"C:\\e.exe", u"\"C:\\files\\name[1]\""},
        {u"C:\\f.exe", u"a]\"b]\"c"},
    };
    for (const HistoryTarget& target : targets) {
        const HistoryTarget split = SplitHistoryEntry(MakeHistoryEntry(target.program, target.options));
        EXPECT_EQ(split.program, target.program);
        EXPECT_EQ(split.options, target.options);
    }
}

TEST(HistoryEntryTest, TextsOutsideTheSyntaxGiveEmptyFields) {
    const std::u16string texts[] = {u"", u"short", u"実行ファイル：\"[C:\\a.exe",
                                    u"0123456789 no closing pair"};
    for (const std::u16string& text : texts) {
        const HistoryTarget split = SplitHistoryEntry(text);
        EXPECT_EQ(split.program, u"") << std::string(text.begin(), text.end());
        EXPECT_EQ(split.options, u"");
    }
    // The labels are skipped by length, whatever they hold.
    const HistoryTarget foreign = SplitHistoryEntry(u"XXXXXXXXXprog]\"YYYYYYYYopts]\"");
    EXPECT_EQ(foreign.program, u"prog");
    EXPECT_EQ(foreign.options, u"opts");
}

TEST(HistoryListTest, RecordingMovesAnEqualEntryToTheTopIgnoringLetterCase) {
    HistoryList list = MakeList();
    list.Assign({u"a", u"B", u"c", u"b"});
    // The first case-insensitive match, "B" at index 1, is removed and the new spelling goes on
    // top. The later "b" is left, giving b, a, c, b.
    list.Record(u"b");
    EXPECT_EQ(list.Entries(), (std::vector<std::u16string>{u"b", u"a", u"c", u"b"}));
    list.Record(u"new");
    EXPECT_EQ(list.Entries(), (std::vector<std::u16string>{u"new", u"b", u"a", u"c", u"b"}));
    // Recording "NEW" replaces "new", so the newest spelling is the one kept.
    list.Record(u"NEW");
    EXPECT_EQ(list.Entries(), (std::vector<std::u16string>{u"NEW", u"b", u"a", u"c", u"b"}));
}

TEST(HistoryListTest, KeepsAHundredEntriesDroppingTheOldest) {
    HistoryList list = MakeList();
    std::vector<std::u16string> loaded;
    for (int i = 0; i < 150; ++i) {
        // Each entry is made unique by the digit i % 10 and i / 10 x's; for example, i = 23 gives
        // entry3xx.
        loaded.push_back(u"entry" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                         std::u16string(static_cast<std::size_t>(i / 10), u'x'));
    }
    list.Assign(loaded);
    EXPECT_EQ(list.Entries().size(), 150u) << "loading enforces no limit";
    list.Record(u"newest");
    // The limit applies only at Record: "newest" plus loaded[0] to loaded[98] make 100, so
    // loaded[99] onward are gone.
    ASSERT_EQ(list.Entries().size(), 100u);
    EXPECT_EQ(list.Entries().front(), u"newest");
    EXPECT_EQ(list.Entries().back(), loaded[98]);

    HistoryList full = MakeList();
    for (int i = 0; i < 101; ++i) {
        full.Record(u"launch" + std::u16string(static_cast<std::size_t>(i), u'+'));
    }
    ASSERT_EQ(full.Entries().size(), 100u);
    // Of 101 distinct launches, the first, plain "launch", is dropped, leaving the second as the
    // oldest.
    EXPECT_EQ(full.Entries().back(), u"launch+");
}

TEST(HistoryFileTest, WritesUtf16LittleEndianWithMarkAndABreakAfterEveryEntry) {
    EXPECT_EQ(EncodeHistoryFile({}), (Bytes{0xFF, 0xFE}));
    Bytes expected{0xFF, 0xFE};
    // Every entry, including the empty one and the last, is followed by CR LF.
    const Bytes body = Utf16Bytes(u"実行\r\n\r\nb\r\n", false);
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(EncodeHistoryFile({u"実行", u"", u"b"}), expected);
}

TEST(HistoryFileTest, ReadsEveryEncodingAndLineEnd) {
    const Latin1CodePage ansi;
    const std::vector<std::u16string> lines{u"実行 a", u"", u"b"};
    Bytes le{0xFF, 0xFE};
    // The three encodings use different line ends (CR LF, lone CR, LF), and a final break is
    // present in some and absent in others; all give the same three lines.
    const Bytes leBody = Utf16Bytes(u"実行 a\r\n\rb", false);
    le.insert(le.end(), leBody.begin(), leBody.end());
    Bytes be{0xFE, 0xFF};
    for (const char16_t unit : std::u16string(u"実行 a\n\nb\r\n")) {
        be.push_back(static_cast<std::uint8_t>(unit >> 8));
        be.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    }
    const Bytes utf8{0xEF, 0xBB, 0xBF, 0xE5, 0xAE, 0x9F, 0xE8, 0xA1,
                     0x8C, ' ',  'a',  '\r', '\n', '\r', '\n', 'b'};
    EXPECT_EQ(DecodeHistoryFile(le, ansi), lines);
    EXPECT_EQ(DecodeHistoryFile(be, ansi), lines);
    EXPECT_EQ(DecodeHistoryFile(utf8, ansi), lines);

    const Bytes latin{'c', 0xE9, '\r', '\n', 'd', '\n'};
    EXPECT_EQ(DecodeHistoryFile(latin, ansi), (std::vector<std::u16string>{u"c\u00e9", u"d"}));
    // Decoding stops at the first NUL, so the 'c' and 'd' after it are lost.
    const Bytes nul{'a', '\n', 'b', 0, 'c', '\n', 'd'};
    EXPECT_EQ(DecodeHistoryFile(nul, ansi), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_TRUE(DecodeHistoryFile(Bytes{}, ansi).empty());
    EXPECT_TRUE(DecodeHistoryFile(Bytes{0xFF, 0xFE}, ansi).empty());
}

TEST(HistoryFileTest, WrittenEntriesReadBackUnchanged) {
    const Latin1CodePage ansi;
    // Both the empty entry and a character outside the BMP, stored as a surrogate pair, survive
    // the round trip.
    const std::vector<std::u16string> entries{MakeHistoryEntry(u"C:\\a.exe", u"/x \"a b\""), u"",
                                              MakeHistoryEntry(u"C:\\😀.exe", u"")};
    EXPECT_EQ(DecodeHistoryFile(EncodeHistoryFile(entries), ansi), entries);
}

} // namespace
