#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct SplitCase {
    std::u16string commandLine;
    std::vector<std::u16string> arguments;
};

TEST(SplitCommandLineTest, GivesTheArgumentsAfterTheProgramName) {
    const SplitCase cases[] = {
        SplitCase{u"Elvarn.exe", {}}, SplitCase{u"\"C:\\Program Files\\Elvarn.exe\"", {}},
        SplitCase{u"Elvarn.exe  \t ", {}},
        SplitCase{u"Elvarn.exe \"C:\\Tools\\my app.exe\" /x \"C:\\Data\\a b.txt\"",
                  {u"C:\\Tools\\my app.exe", u"/x", u"C:\\Data\\a b.txt"}},
        SplitCase{u"Elvarn.exe /k \"echo a b\"", {u"/k", u"echo a b"}},
        // Quoted and unquoted pieces join into one token.
        SplitCase{u"Elvarn.exe a\"b c\"d e", {u"ab cd", u"e"}},
        // An empty pair of quotation marks neither counts nor separates.
        SplitCase{u"Elvarn.exe \"\" a \"\" b", {u"a", u"b"}}, SplitCase{u"Elvarn.exe \"\"\"\"a", {u"a"}},
        // Control characters separate like spaces.
        SplitCase{u"Elvarn.exe a\x01\x1f"
                  u"b\r\nc",
                  {u"a", u"b", u"c"}},
        // A backslash has no special meaning; a quotation mark cannot be part of an argument.
        SplitCase{u"Elvarn.exe C:\\dir\\ \"x\\\"y", {u"C:\\dir\\", u"x\\y"}},
        // An unclosed run takes the rest; a lone quotation mark at the end is an empty token and stops.
        SplitCase{u"Elvarn.exe \"a b", {u"a b"}}, SplitCase{u"Elvarn.exe a \"", {u"a"}},
        SplitCase{u"Elvarn.exe", {}}, SplitCase{u"", {}},
        SplitCase{u"Elvarn.exe 実行 ファイル", {u"実行", u"ファイル"}}};
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitCommandLine(c.commandLine), c.arguments)
            << std::string(c.commandLine.begin(), c.commandLine.end());
    }
}

TEST(RebuildOptionsTest, QuotesExistingFilesAndArgumentsWithBlanks) {
    const std::set<std::u16string> files{u"C:\\Data\\a b.txt", u"C:\\plain.txt"};
    const auto exists = [&](const std::u16string& path) {
        return files.count(path) > 0;
    };
    const struct {
        std::vector<std::u16string> arguments;
        std::u16string options;
    } cases[] = {
        {{u"C:\\Tools\\my app.exe"}, u""},
        {{u"prog.exe", u"/x", u"C:\\Data\\a b.txt"}, u"/x \"C:\\Data\\a b.txt\""},
        {{u"prog.exe", u"C:\\plain.txt", u"/y"}, u"\"C:\\plain.txt\" /y"},
        {{u"cmd.exe", u"/k", u"echo a b"}, u"/k \"echo a b\""},
        {{u"cmd.exe", u"C:\\Some Folder\\", u"x"}, u"\"C:\\Some Folder\\\" x"},
        {{u"cmd.exe", u"tab\there"}, u"\"tab\there\""},
        {{u"cmd.exe", u"/a", u"/b", u"/c"}, u"/a /b /c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RebuildOptions(c.arguments, exists), c.options);
    }
}

TEST(RebuildOptionsTest, AsksAboutEachFurtherArgumentOnceInOrder) {
    std::vector<std::u16string> asked;
    RebuildOptions({u"p.exe", u"a", u"b"}, [&](const std::u16string& path) {
        asked.push_back(path);
        return false;
    });
    EXPECT_EQ(asked, (std::vector<std::u16string>{u"a", u"b"}));
}

} // namespace
