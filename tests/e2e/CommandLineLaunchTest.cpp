// Elvarn.exe started from the command line: what it starts, what it records, how it ends.
#include "ElvarnRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace e2e;

namespace {

// Limits in milliseconds, one for the process to end and one for a dialog to appear.
constexpr DWORD ExitWait = 30000;
constexpr DWORD DialogWait = 20000;

std::wstring HistoryPath() {
    return SettingsFolder() + L"Elvarn.lst";
}

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// One history line as the program is expected to write it: the program and its options each inside
// brackets and quotes, between fixed labels.
std::wstring Entry(const std::wstring& program, const std::wstring& options) {
    return L"実行ファイル：\"[" + program + L"]\"オプション：\"[" + options + L"]\"";
}

// The expected bytes of a history file are the UTF-16LE mark, then every line followed by CR LF,
// with each unit written low byte first.
std::vector<std::uint8_t> Utf16File(const std::vector<std::wstring>& lines) {
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    for (const std::wstring& line : lines) {
        for (const wchar_t unit : line + L"\r\n") {
            bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
    }
    return bytes;
}

// Encodes with the active ANSI code page: the first call sizes the buffer and the second fills it.
std::vector<std::uint8_t> AnsiBytes(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                             0, nullptr, nullptr);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<char*>(bytes.data()), length, nullptr, nullptr);
    return bytes;
}

// Text outside ASCII that the system's ANSI code page can hold.
std::wstring NonAsciiOption() {
    return ::GetACP() == 932 ? L"/名前" : L"/é";
}

// Removes the settings tree before and after each test, so every test starts with no settings
// folder and no history.
class CommandLineLaunch : public ::testing::Test {
protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override { RemoveSettings(); }
};

TEST_F(CommandLineLaunch, StartsTheProgramWithItsOptionsRecordsItAndExitsAfterOneTick) {
    const Workspace workspace = MakeWorkspace(L"launch");
    const std::wstring document = workspace.folder + L"a b.txt";
    WriteBytes(document, {'x'});

    // The DWORD subtraction below stays correct even if the tick count wraps between the two
    // readings.
    const DWORD started = ::GetTickCount();
    ElvarnProcess elvarn(Quoted(workspace.recorder) + L" /x " + Quoted(document));
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
    const DWORD elapsed = ::GetTickCount() - started;

    const auto recorded = RecordedCommandLine(workspace, 10000);
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(*recorded, Quoted(workspace.recorder) + L" /x " + Quoted(document));
    // The history then holds exactly one entry, and the options keep the document's quotes.
    EXPECT_EQ(ReadBytes(HistoryPath()), Utf16File({Entry(workspace.recorder, L"/x " + Quoted(document))}));
    EXPECT_GE(elapsed, 900u) << "the process ends on the close timer's tick, not at once";
}

TEST_F(CommandLineLaunch, KeepsWordsOfAQuotedArgumentTogether) {
    const Workspace workspace = MakeWorkspace(L"quoted words");
    // The quoted pair must reach the started program unchanged, not split into two arguments.
    ElvarnProcess elvarn(Quoted(workspace.recorder) + L" /k \"echo a b\" plain");
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
    const auto recorded = RecordedCommandLine(workspace, 10000);
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(*recorded, Quoted(workspace.recorder) + L" /k \"echo a b\" plain");
}

TEST_F(CommandLineLaunch, RunsARelativeProgramFromTheCurrentDirectory) {
    const Workspace workspace = MakeWorkspace(L"relative");
    ::SetCurrentDirectoryW(workspace.folder.c_str());
    // The child inherits the current directory when it is created, so the directory can be
    // restored right after.
    ElvarnProcess elvarn(L"\".\\record args.exe\" /r");
    ::SetCurrentDirectoryW(BuildFolder().c_str());
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
    EXPECT_TRUE(RecordedCommandLine(workspace, 10000).has_value());
    // The entry keeps the program path as it was typed, still relative.
    EXPECT_EQ(ReadBytes(HistoryPath()), Utf16File({Entry(L".\\record args.exe", L"/r")}));
}

TEST_F(CommandLineLaunch, ReportsAMissingProgramAndStartsNothing) {
    const Workspace workspace = MakeWorkspace(L"missing");
    const std::wstring missing = workspace.folder + L"no such program.exe";
    ElvarnProcess elvarn(Quoted(missing) + L" /x");

    const auto box = elvarn.AnswerMessageBox(DialogWait);
    ASSERT_TRUE(box.has_value());
    // The report is the missing path followed by fixed text.
    EXPECT_EQ(box->text, missing + L"が存在しません。");
    EXPECT_EQ(box->caption, L"Elvarn");
    EXPECT_TRUE(box->hasIcon);
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
    // When nothing is launched, no history file is written.
    EXPECT_FALSE(Exists(HistoryPath()));
}

TEST_F(CommandLineLaunch, ReadsALongHistoryInTheAnsiCodePageWholeAndTrimsItOnTheNextLaunch) {
    const Workspace workspace = MakeWorkspace(L"long history");
    ::CreateDirectoryW((AppDataFolder() + L"\\Vantry Works").c_str(), nullptr);
    ::CreateDirectoryW(SettingsFolder().c_str(), nullptr);
    std::vector<std::wstring> old;
    std::wstring text;
    // Writes 150 old lines, separated by LF, in the ANSI code page with no mark.
    for (int i = 0; i < 150; ++i) {
        // Lines read from the file need not follow the entry syntax; these stay within the code page.
        old.push_back(L"C:\\tools\\prog" + std::to_wstring(i) + L".exe " + NonAsciiOption());
        text += old.back() + L"\n";
    }
    WriteBytes(HistoryPath(), AnsiBytes(text));

    ElvarnProcess elvarn(Quoted(workspace.recorder));
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});

    // Afterwards the file is UTF-16, with the new entry first and only the first 99 old lines
    // after it, 100 lines in all.
    std::vector<std::wstring> expected{Entry(workspace.recorder, L"")};
    expected.insert(expected.end(), old.begin(), old.begin() + 99);
    EXPECT_EQ(ReadBytes(HistoryPath()), Utf16File(expected));
}

TEST_F(CommandLineLaunch, CreatesTheSettingsFolderOnFirstRun) {
    const Workspace workspace = MakeWorkspace(L"first run");
    ElvarnProcess elvarn(Quoted(workspace.recorder));
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
    // Only the directory bit is tested, so a folder with other attributes also passes.
    EXPECT_NE(::GetFileAttributesW(SettingsFolder().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_TRUE(Exists(HistoryPath()));
}

TEST_F(CommandLineLaunch, EndsSilentlyWhenTheSettingsFolderCannotBeMade) {
    // A plain file where the settings parent folder belongs stops the folder from being created.
    WriteBytes(AppDataFolder() + L"\\Vantry Works", {'x'});
    const Workspace workspace = MakeWorkspace(L"no folder");
    // A missing program would otherwise bring up a message box and keep the process waiting.
    ElvarnProcess elvarn(Quoted(workspace.folder + L"absent.exe"));
    ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
    // A wait of 0 reads the log once, without polling.
    EXPECT_FALSE(RecordedCommandLine(workspace, 0).has_value());
}

// Three ways to keep the history from being written: opened elsewhere with no sharing, opened with
// read sharing only, or marked read-only.
enum class Obstacle { HeldWithoutSharing, HeldForReading, ReadOnly };

class UnwritableHistory : public CommandLineLaunch, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(UnwritableHistory, IsReportedKeptWholeNothingStartsAndTheProcessEnds) {
    const Workspace workspace = MakeWorkspace(L"unwritable");
    ::CreateDirectoryW((AppDataFolder() + L"\\Vantry Works").c_str(), nullptr);
    ::CreateDirectoryW(SettingsFolder().c_str(), nullptr);
    const std::vector<std::uint8_t> earlier = Utf16File({Entry(L"C:\\earlier.exe", L"")});
    WriteBytes(HistoryPath(), earlier);

    // Stays INVALID_HANDLE_VALUE in the read-only case, where no handle is held.
    HANDLE holder = INVALID_HANDLE_VALUE;
    switch (GetParam()) {
    case Obstacle::HeldWithoutSharing:
    case Obstacle::HeldForReading:
        holder = ::CreateFileW(HistoryPath().c_str(), GENERIC_READ,
                               GetParam() == Obstacle::HeldForReading ? FILE_SHARE_READ : 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        break;
    case Obstacle::ReadOnly:
        ::SetFileAttributesW(HistoryPath().c_str(), FILE_ATTRIBUTE_READONLY);
        break;
    }

    ElvarnProcess elvarn(Quoted(workspace.recorder) + L" /x");
    const auto box = elvarn.AnswerMessageBox(DialogWait);
    // The exit is awaited while the obstacle is still in place.
    const auto exitCode = elvarn.WaitForExit(ExitWait);
    // The obstacle is released before the first assertion, so an early return cannot leave the
    // file open or read-only.
    if (holder != INVALID_HANDLE_VALUE) {
        ::CloseHandle(holder);
    }
    ::SetFileAttributesW(HistoryPath().c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, L"Elvarn");
    EXPECT_NE(box->text.find(HistoryPath()), std::wstring::npos) << "the report names the file";
    EXPECT_TRUE(box->hasIcon);
    EXPECT_EQ(exitCode, std::optional<DWORD>(0));
    // The earlier history must be unchanged, byte for byte.
    EXPECT_EQ(ReadBytes(HistoryPath()), earlier);
    // Gives the recorder 2000 ms to show that it was not started.
    EXPECT_FALSE(RecordedCommandLine(workspace, 2000).has_value());
}

// Runs the test once per obstacle.
INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableHistory,
                         ::testing::Values(Obstacle::HeldWithoutSharing, Obstacle::HeldForReading,
                                           Obstacle::ReadOnly));

} // namespace
