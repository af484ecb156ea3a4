/*
 * Exercises MemIniFile, which reads INI text from bytes that may be missing, answers ReadInteger
 * and WriteInteger, and serializes the result. A save rewrites the layout and picks its encoding
 * from the file's mark, the ANSI code page and an optional fixed encoding. Each file is built from
 * a byte span, an AnsiCodePage and an upper-casing that matches section and key names, here mostly
 * Latin-1 and LatinUpper from the shared fixtures. Expected bytes are assembled by hand through
 * Utf8Bytes, Utf16Bytes and InForm. The later tests feed damaged, random and very large input and
 * require a second save to repeat the first.
 */
#include "toolkit/MemIniFile.h"

#include "support/TextFixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A system whose ANSI code page is UTF-8.
class Utf8CodePage : public AnsiCodePage {
public:
    // Decoding and encoding go through the toolkit's UTF-8 functions, so unmarked bytes are read
    // as UTF-8.
    unsigned Id() const override { return 65001; }
    std::u16string Decode(std::span<const std::uint8_t> bytes) const override { return DecodeUtf8(bytes); }
    Bytes Encode(std::u16string_view text) const override { return EncodeUtf8(text); }
};

const Latin1CodePage latin1;
const Utf8CodePage utf8Ansi;

// Expected bytes, coded here by hand for the characters these tests use (below U+0800).
Bytes Utf8Bytes(std::u16string_view text) {
    Bytes out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<std::uint8_t>(c));
        } else {
            out.push_back(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Latin-1 bytes without a mark; characters above U+00FF become '?'.
Bytes Latin1Bytes(std::u16string_view text) {
    return latin1.Encode(text);
}

// Takes the first part by value, so it can be extended and returned without touching the caller's
// copy.
Bytes Join(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Bytes Utf8Mark{0xEF, 0xBB, 0xBF};
const Bytes Utf16LEMark{0xFF, 0xFE};
const Bytes Utf16BEMark{0xFE, 0xFF};

enum class Form { Ansi, Utf8, Utf16LE, Utf16BE };

// The three Unicode forms are their mark followed by hand-coded bytes; Ansi leaves the switch and
// gets Latin-1 bytes with no mark.
Bytes InForm(std::u16string_view text, Form form) {
    switch (form) {
    case Form::Utf8:
        return Join(Utf8Mark, Utf8Bytes(text));
    case Form::Utf16LE:
        return Join(Utf16LEMark, Utf16Bytes(text, false));
    case Form::Utf16BE:
        return Join(Utf16BEMark, Utf16Bytes(text, true));
    case Form::Ansi:
        break;
    }
    return Latin1Bytes(text);
}

// The text is encoded as Latin-1 with no mark, so it opens as an ANSI file; a given fixed encoding
// decides the form of the save.
MemIniFile OpenText(std::u16string_view text, std::optional<TextEncoding> fixed = std::nullopt) {
    const Bytes bytes = Latin1Bytes(text);
    return MemIniFile(std::span<const std::uint8_t>(bytes), latin1, LatinUpper, fixed);
}

MemIniFile OpenBytes(const Bytes& bytes, const AnsiCodePage& ansi = latin1) {
    return MemIniFile(std::span<const std::uint8_t>(bytes), ansi, LatinUpper);
}

// Passes std::nullopt for the bytes, the case of no file at all, as opposed to OpenBytes({}) for
// an empty one.
MemIniFile OpenNothing(std::optional<TextEncoding> fixed = std::nullopt) {
    return MemIniFile(std::nullopt, latin1, LatinUpper, fixed);
}

// The saved bytes of an ANSI file as text, so that a failure shows the layout readably.
std::string SavedText(const MemIniFile& ini) {
    const Bytes bytes = ini.Serialize();
    return std::string(bytes.begin(), bytes.end());
}

struct SaveCase {
    const char* name;
    std::optional<Form> fileForm; // nullopt: no file
    // When set, saves use this encoding whatever the file held.
    std::optional<TextEncoding> fixed;
    Form expected;
};

TEST(MemIniFileSave, EncodingFollowsTheFileOrTheFixedEncoding) {
    // The section name holds ê, so that each form's bytes differ and the read below checks
    // matching through LatinUpper.
    const std::u16string fileText = u"[Fen\u00eatre]\r\nTop=1\r\n";
    const SaveCase cases[] = {
        {"main, no file", std::nullopt, std::nullopt, Form::Ansi},
        {"main, UTF-8", Form::Utf8, std::nullopt, Form::Utf8},
        {"main, UTF-16LE", Form::Utf16LE, std::nullopt, Form::Utf16LE},
        {"main, UTF-16BE", Form::Utf16BE, std::nullopt, Form::Utf16BE},
        {"main, ANSI", Form::Ansi, std::nullopt, Form::Ansi},
        {"picker, no file", std::nullopt, TextEncoding::Utf16LE, Form::Utf16LE},
        {"picker, UTF-8", Form::Utf8, TextEncoding::Utf16LE, Form::Utf16LE},
        {"picker, UTF-16LE", Form::Utf16LE, TextEncoding::Utf16LE, Form::Utf16LE},
        {"picker, UTF-16BE", Form::Utf16BE, TextEncoding::Utf16LE, Form::Utf16LE},
        {"picker, ANSI", Form::Ansi, TextEncoding::Utf16LE, Form::Utf16LE},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = c.fileForm ? InForm(fileText, *c.fileForm) : Bytes();
        MemIniFile ini = c.fileForm
                             ? MemIniFile(std::span<const std::uint8_t>(file), latin1, LatinUpper, c.fixed)
                             : OpenNothing(c.fixed);
        EXPECT_EQ(ini.ReadInteger(u"FEN\u00caTRE", u"top", 0), c.fileForm ? 1 : 0);
        ini.WriteInteger(u"Fen\u00eatre", u"Left", 2);
        const std::u16string saved =
            c.fileForm ? u"[Fen\u00eatre]\r\nTop=1\r\nLeft=2\r\n\r\n" : u"[Fen\u00eatre]\r\nLeft=2\r\n\r\n";
        EXPECT_EQ(ini.Serialize(), InForm(saved, c.expected));
    }
}

// Zero bytes count as a file without a mark, which saves as ANSI, as a missing file does.
TEST(MemIniFileSave, EmptyFileIsAnsi) {
    MemIniFile ini = OpenBytes({});
    ini.WriteInteger(u"Window", u"Top", 3);
    EXPECT_EQ(SavedText(ini), "[Window]\r\nTop=3\r\n\r\n");
}

TEST(MemIniFileSave, Utf8AnsiCodePageWritesTheUtf8Mark) {
    // With the UTF-8 code page, an unmarked UTF-8 file is read as ANSI text, yet the save adds the
    // UTF-8 mark, as it does when there is no file.
    const Bytes unmarked = Utf8Bytes(u"[Fen\u00eatre]\r\nTop=1\r\n");
    struct Case {
        const char* name;
        std::optional<Bytes> file;
        Bytes expected;
    };
    const Case cases[] = {
        {"no file", std::nullopt, Join(Utf8Mark, Utf8Bytes(u"[Fen\u00eatre]\r\nLeft=2\r\n\r\n"))},
        {"file without mark", unmarked,
         Join(Utf8Mark, Utf8Bytes(u"[Fen\u00eatre]\r\nTop=1\r\nLeft=2\r\n\r\n"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemIniFile ini =
            c.file ? OpenBytes(*c.file, utf8Ansi) : MemIniFile(std::nullopt, utf8Ansi, LatinUpper);
        ini.WriteInteger(u"Fen\u00eatre", u"Left", 2);
        EXPECT_EQ(ini.Serialize(), c.expected);
    }
}

TEST(MemIniFileFresh, MainWindowFileHoldsFourLinesInAnsi) {
    MemIniFile ini = OpenNothing();
    ini.WriteInteger(u"Window", u"Top", -8);
    ini.WriteInteger(u"Window", u"Left", 120);
    // A header, two keys and the closing blank line: four lines, in Latin-1 with no mark.
    EXPECT_EQ(ini.Serialize(), Latin1Bytes(u"[Window]\r\nTop=-8\r\nLeft=120\r\n\r\n"));
}

TEST(MemIniFileFresh, PickerFileIsUtf16AndMainWindowAppendsAfterIt) {
    MemIniFile picker = OpenNothing(TextEncoding::Utf16LE);
    picker.WriteInteger(u"IRunWindow", u"Top", 10);
    picker.WriteInteger(u"IRunWindow", u"Left", -1200);
    picker.WriteInteger(u"IRunWindow", u"Height", 400);
    picker.WriteInteger(u"IRunWindow", u"Width", 500);
    const std::u16string pickerText =
        u"[IRunWindow]\r\nTop=10\r\nLeft=-1200\r\nHeight=400\r\nWidth=500\r\n\r\n";
    const Bytes pickerFile = picker.Serialize();
    ASSERT_EQ(pickerFile, Join(Utf16LEMark, Utf16Bytes(pickerText, false)));

    // Opened without a fixed encoding, the main window's file follows the picker's UTF-16LE mark
    // and adds its section after the picker's.
    MemIniFile main = OpenBytes(pickerFile);
    main.WriteInteger(u"Window", u"Top", 1);
    main.WriteInteger(u"Window", u"Left", 2);
    EXPECT_EQ(main.Serialize(),
              Join(Utf16LEMark, Utf16Bytes(pickerText + u"[Window]\r\nTop=1\r\nLeft=2\r\n\r\n", false)));
}

TEST(MemIniFileFresh, PickerSaveTurnsAnAnsiFileIntoUtf16KeepingItsSections) {
    // A fixed UTF-16LE save converts the whole ANSI file and keeps its [Window] section first.
    MemIniFile picker = OpenText(u"[Window]\r\nTop=5\r\nLeft=6\r\n", TextEncoding::Utf16LE);
    picker.WriteInteger(u"IRunWindow", u"Top", 7);
    EXPECT_EQ(picker.Serialize(),
              Join(Utf16LEMark,
                   Utf16Bytes(u"[Window]\r\nTop=5\r\nLeft=6\r\n\r\n[IRunWindow]\r\nTop=7\r\n\r\n", false)));
}

TEST(MemIniFileWrite, ValuesAreWrittenAsPlainDecimal) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {-1, "-1"},
                 {1000, "1000"},
                 {INT32_MAX, "2147483647"},
                 {INT32_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemIniFile ini = OpenNothing();
        ini.WriteInteger(u"S", u"K", c.value);
        EXPECT_EQ(SavedText(ini), std::string("[S]\r\nK=") + c.text + "\r\n\r\n");
        // Reading back gives the written value, not the default 42, even at both ends of the int32
        // range.
        EXPECT_EQ(ini.ReadInteger(u"S", u"K", 42), c.value);
    }
}

struct ParseCase {
    std::u16string text;
    std::optional<std::int32_t> expected;
};

// Leading spaces, a sign and the prefixes 0x, 0X, $, x and X are accepted. Hexadecimal keeps 32
// bits as an int32, so $FFFFFFFF is -1, and a minus negates after that: -$FFFFFFFF is -(-1) = 1,
// while -$80000000 wraps back to INT32_MIN. Leading zeros may run past eight digits when the value
// still fits.
TEST(ParseIniInteger, ConvertsDecimalAndHexadecimalText) {
    const ParseCase cases[] = {
        {u"0", 0},
        {u"32", 32},
        {u"-5", -5},
        {u"+5", 5},
        {u"  12", 12},
        {u"0000000000000000042", 42},
        {u"2147483647", INT32_MAX},
        {u"-2147483648", INT32_MIN},
        {u"+2147483647", INT32_MAX},
        {u"0x20", 32},
        {u"0X20", 32},
        {u"$20", 32},
        {u"x20", 32},
        {u"X20", 32},
        {u"$ff", 255},
        {u"$aBcD", 0xABCD},
        {u"$FFFFFFFF", -1},
        {u"0xFFFFFFFF", -1},
        {u"$80000000", INT32_MIN},
        {u"$7FFFFFFF", INT32_MAX},
        {u"-$1", -1},
        {u"-0x20", -32},
        {u"-$FFFFFFFF", 1},
        {u"-$80000000", INT32_MIN},
        {u"$0000000000000001", 1},
        {u"$00000000FFFFFFFF", -1},
        {u"  -$10", -16},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ParseIniInteger(c.text), c.expected);
    }
}

TEST(ParseIniInteger, RejectsEverythingElse) {
    // Rejected: trailing spaces, a lone sign or prefix, decimal beyond int32, hexadecimal beyond
    // 32 bits or without a prefix, a sign after the prefix, doubled signs or prefixes, fullwidth
    // digits and exponents.
    const std::u16string cases[] = {
        u"",           u" ",           u"abc",          u"-",
        u"+",          u"$",           u"0x",           u"x",
        u"-$",         u"2147483648",  u"-2147483649",  u"99999999999999999999",
        u"$100000000", u"0x123456789", u"FFFFFFFF",     u"12 ",
        u"1 2",        u"12a",         u"0x1G",         u"+-1",
        u"- 1",        u"1.5",         u"$-1",          u"00x1",
        u"0$1",        u"$ 1",         u"\uFF11\uFF12", u"1e3",
        u"--1",        u"0x0x1",
    };
    for (const std::u16string& text : cases) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_EQ(ParseIniInteger(text), std::nullopt);
    }
}

// Spaces around '=' do not matter. Text that ParseIniInteger rejects, a second '=', a line without
// '=' and another key all give the default 77.
TEST(MemIniFileRead, ValuesConvertOrGiveTheDefault) {
    const struct {
        const char16_t* line;
        std::int32_t expected;
    } cases[] = {
        {u"Top=0x20", 32},        {u"Top=$20", 32}, {u"Top = -15 ", -15}, {u"Top=FFFFFFFF", 77},
        {u"Top=$FFFFFFFF", -1},   {u"Top=abc", 77}, {u"Top=", 77},        {u"Top=4294967296", 77},
        {u"Top=-2147483649", 77}, {u"Top=1=2", 77}, {u"Top", 77},         {u"Left=1", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line)));
        const MemIniFile ini = OpenText(u"[Window]\r\n" + std::u16string(c.line) + u"\r\n");
        EXPECT_EQ(ini.ReadInteger(u"Window", u"Top", 77), c.expected);
    }
}

TEST(MemIniFileRead, MissingFileSectionOrKeyGivesTheDefault) {
    // A missing file, a missing section and a missing key in the right section all give the
    // default; Left=2 sits in [Other], not in [Window].
    EXPECT_EQ(OpenNothing().ReadInteger(u"Window", u"Top", -3), -3);
    const MemIniFile ini = OpenText(u"[Window]\r\nTop=1\r\n[Other]\r\nLeft=2\r\n");
    EXPECT_EQ(ini.ReadInteger(u"IRunWindow", u"Top", -3), -3);
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Left", -3), -3);
}

TEST(MemIniFileRead, NamesMatchThroughTheUpperCasing) {
    const MemIniFile ini = OpenText(u"[fen\u00eatre]\r\nh\u00f6he=9\r\n");
    EXPECT_EQ(ini.ReadInteger(u"FEN\u00caTRE", u"H\u00d6HE", 0), 9);
    // ê and Ê match through LatinUpper, but e and ê stay different letters.
    EXPECT_EQ(ini.ReadInteger(u"fenetre", u"h\u00f6he", 0), 0);
}

TEST(MemIniFileUpdate, LowerCaseSectionAndSpacedKeyAreReadAndRewritten) {
    MemIniFile ini = OpenText(u"[window]\r\ntop = 5\r\n");
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Top", 0), 5);
    ini.WriteInteger(u"Window", u"Top", 140);
    // The header keeps its lower case, while the key line is rewritten as Top=140 in the writer's
    // spelling.
    EXPECT_EQ(SavedText(ini), "[window]\r\nTop=140\r\n\r\n");
}

TEST(MemIniFileUpdate, FirstOfTwoSameNamedSectionsIsReadAndUpdated) {
    MemIniFile ini = OpenText(u"[Window]\r\nTop=1\r\n[Other]\r\nA=b\r\n[WINDOW]\r\nTop=2\r\nLeft=3\r\n");
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Top", 0), 1);
    // Only the first [Window] is searched, so Left=3 in the later [WINDOW] is not found, and both
    // writes land in the first section.
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Left", 0), 0);
    ini.WriteInteger(u"Window", u"Top", 10);
    ini.WriteInteger(u"Window", u"Left", 11);
    EXPECT_EQ(SavedText(ini), "[Window]\r\nTop=10\r\nLeft=11\r\n\r\n"
                              "[Other]\r\nA=b\r\n\r\n"
                              "[WINDOW]\r\nTop=2\r\nLeft=3\r\n\r\n");
}

TEST(MemIniFileUpdate, FirstOfTwoKeyLinesIsReadAndReplaced) {
    MemIniFile ini = OpenText(u"[Window]\r\nTop=1\r\nLeft=4\r\nTOP=2\r\n");
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Top", 0), 1);
    ini.WriteInteger(u"Window", u"Top", 9);
    // The later TOP=2 line stays untouched.
    EXPECT_EQ(SavedText(ini), "[Window]\r\nTop=9\r\nLeft=4\r\nTOP=2\r\n\r\n");
}

TEST(MemIniFileUpdate, NewKeyFollowsTheSectionsLastLine) {
    MemIniFile ini = OpenText(u"[Window]\r\nTop=1\r\nfree text\r\n[IRunWindow]\r\nTop=2\r\n");
    ini.WriteInteger(u"Window", u"Left", 3);
    // Left goes after the section's last line, the text line included, and before the blank line
    // that closes the section.
    EXPECT_EQ(SavedText(ini),
              "[Window]\r\nTop=1\r\nfree text\r\nLeft=3\r\n\r\n[IRunWindow]\r\nTop=2\r\n\r\n");
}

TEST(MemIniFileUpdate, LineWithoutEqualsNeverMatchesAKey) {
    MemIniFile ini = OpenText(u"[Window]\r\nTop\r\n");
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Top", 6), 6);
    ini.WriteInteger(u"Window", u"Top", 7);
    // "Top" without '=' stays as a text line, and the write adds a separate Top=7 line.
    EXPECT_EQ(SavedText(ini), "[Window]\r\nTop\r\nTop=7\r\n\r\n");
}

TEST(MemIniFileUpdate, NewSectionGoesAfterAllOthers) {
    MemIniFile ini = OpenText(u"[IRunWindow]\r\nTop=1\r\n[Empty]\r\n");
    ini.WriteInteger(u"Window", u"Top", 5);
    ini.WriteInteger(u"Window", u"Left", 6);
    // [Window] is added after [Empty], which keeps its header and closing blank line though it has
    // no lines.
    EXPECT_EQ(SavedText(ini),
              "[IRunWindow]\r\nTop=1\r\n\r\n[Empty]\r\n\r\n[Window]\r\nTop=5\r\nLeft=6\r\n\r\n");
}

TEST(MemIniFileLayout, SaveDropsCommentsBlanksOrphansAndOuterSpaces) {
    const struct {
        const char* name;
        std::u16string file;
        const char* saved;
    } cases[] = {
        {"comments, blanks and lines before the first header",
         u"orphan=1\r\n; note\r\n\r\n[Window]\r\n  ; indented\r\n\r\nTop=1\r\n", "[Window]\r\nTop=1\r\n\r\n"},
        {"spaces and control characters at the ends and around '='",
         u"[ \tWindow\x01 ]\r\n\t Left \t=\x1f 4 \x0b\r\n", "[Window]\r\nLeft=4\r\n\r\n"},
        {"only the first '=' splits", u"[S]\r\na = b = c\r\n", "[S]\r\na=b = c\r\n\r\n"},
        {"text lines are kept", u"[S]\r\n  free text  \r\n", "[S]\r\nfree text\r\n\r\n"},
        {"a header may hold '=' and brackets", u"[a=b]\r\n[[x]]\r\n[]\r\n",
         "[a=b]\r\n\r\n[[x]]\r\n\r\n[]\r\n\r\n"},
        {"half brackets are text", u"[S]\r\n[open\r\nclose]\r\n", "[S]\r\n[open\r\nclose]\r\n\r\n"},
        {"CR, LF and CR LF all end lines", u"[A]\rk=1\nj=2\r\n\n\r[B]",
         "[A]\r\nk=1\r\nj=2\r\n\r\n[B]\r\n\r\n"},
        {"a NUL ends the text", std::u16string(u"[A]\nk=1\n", 9) + u'\0' + u"[B]\nk=2\n",
         "[A]\r\nk=1\r\n\r\n"},
        {"nothing but comments", u"; only\r\n\r\n", ""},
    };
    // Each case opens ANSI text and saves it with no reads or writes, so the output shows only the
    // layout rules.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SavedText(OpenText(c.file)), c.saved);
    }
}

// A saved file read again must save to the same bytes: nothing in it is lost or reinterpreted.
void ExpectStableAfterOneSave(const Bytes& input) {
    // The first open also writes Top, so the save runs through the update path; the second open
    // only reads and saves.
    MemIniFile first = OpenBytes(input);
    first.ReadInteger(u"Window", u"Top", 0);
    first.WriteInteger(u"Window", u"Top", 1);
    const Bytes saved = first.Serialize();
    const MemIniFile second = OpenBytes(saved);
    EXPECT_EQ(second.ReadInteger(u"Window", u"Top", 0), 1);
    EXPECT_EQ(second.Serialize(), saved);
}

TEST(MemIniFileDamage, MalformedInputIsReadAndSavedStably) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"odd UTF-16LE byte count", {0xFF, 0xFE, '[', 0, 'A', 0, ']', 0, '\n'}},
        {"odd UTF-16BE byte count", {0xFE, 0xFF, 0, '[', 0, 'A', 0, ']', 0}},
        {"lone surrogates in UTF-16",
         Join(Utf16LEMark, Utf16Bytes(u"[\xD800]\r\n\xDC00=\xDBFF\r\nk=\xD800\r\n", false))},
        {"broken UTF-8",
         {0xEF, 0xBB, 0xBF, '[', 0xC3, ']', '\n', 0xF4, 0x90, 0x80, 0x80, '=', 0xED, 0xA0, 0x80}},
        {"marks only", {0xFF, 0xFE}},
        {"NUL bytes in ANSI", {'[', 'A', ']', '\n', 0, 'k', '=', '1'}},
        {"control characters only", {1, 2, 3, '\r', '\n', 0x1F, '\t'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectStableAfterOneSave(c.bytes);
    }
}

TEST(MemIniFileDamage, RandomBytesAreReadAndSavedStably) {
    std::uint32_t state = 12345;
    // A linear congruential generator with a fixed seed, so every run draws the same bytes; only
    // the top eight bits of the state are returned.
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(state >> 24);
    };
    // Bytes drawn mostly from the characters that matter to the parser, each leading mark in turn.
    const std::uint8_t alphabet[] = {'[', ']', '=', ';', ' ', '\t', '\r', '\n',
                                     'a', 'T', '0', 'x', '$', 0x80, 0xFF};
    const Bytes leads[] = {{}, Utf8Mark, Utf16LEMark, Utf16BEMark};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Bytes bytes = leads[round % 4];
        // Lengths run from 0 to 255 * 16 = 4080 bytes.
        const int length = next() * 16;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t pick = next();
            // Rounds with round % 8 below 4 use the alphabet and the others use raw bytes; since
            // round % 4 chooses the lead, each lead meets both kinds.
            bytes.push_back(round % 8 < 4 ? alphabet[pick % std::size(alphabet)] : pick);
        }
        ExpectStableAfterOneSave(bytes);
    }
}

TEST(MemIniFileDamage, MegabytesOfLinesAreHandled) {
    std::u16string text = u"[Window]\r\n";
    constexpr int lineCount = 200000;
    for (int i = 0; i < lineCount; ++i) {
        const std::u16string number(std::u16string(u"0000000") + static_cast<char16_t>(u'0' + i % 10));
        text += u"Key" + number + u"=" + number + u"\r\n";
    }
    // Top comes after all 200000 other keys, so it is found only at the very end of the section.
    text += u"Top=-4\r\n";
    MemIniFile ini = OpenText(text);
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Top", 0), -4);
    EXPECT_EQ(ini.ReadInteger(u"Window", u"Key00000007", 0), 7);
    ini.WriteInteger(u"Window", u"Left", 8);
    const std::string saved = SavedText(ini);
    // The input is already in saved form, so the only additions are "Left=8" with its CR LF and
    // the closing blank line, ten bytes in all.
    EXPECT_EQ(saved.size(), Latin1Bytes(text).size() + std::string("Left=8\r\n\r\n").size());
    EXPECT_TRUE(saved.ends_with("Top=-4\r\nLeft=8\r\n\r\n"));
}

} // namespace
