// Elvarn.exe keeps its window position in Elvarn.ini, in the encoding the file already has.
#include "ElvarnRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace e2e;

namespace {

// Upper bounds for each wait on the started program: thirty seconds for it to end, twenty for a
// window or message box to appear.
constexpr DWORD ExitWait = 30000;
constexpr DWORD DialogWait = 20000;

using Bytes = std::vector<std::uint8_t>;

std::wstring SettingsPath() {
    return SettingsFolder() + L"Elvarn.ini";
}

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// Converts through the system's ANSI code page in two calls: the first, with no buffer, returns
// the byte count and the second fills exactly that many bytes. Since the length is passed
// explicitly, no terminating zero is written.
Bytes Ansi(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                             0, nullptr, nullptr);
    Bytes bytes(static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<char*>(bytes.data()), length, nullptr, nullptr);
    return bytes;
}

Bytes Utf8(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                             0, nullptr, nullptr);
    Bytes bytes{0xEF, 0xBB, 0xBF};
    bytes.resize(3 + static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<char*>(bytes.data() + 3), length, nullptr, nullptr);
    return bytes;
}

// Each UTF-16 unit becomes two bytes after the mark. For example, 'A' (0x0041) gives 41 00
// little-endian and 00 41 big-endian, so no system conversion is involved.
Bytes Utf16(const std::wstring& text, bool bigEndian) {
    Bytes bytes = bigEndian ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFE};
    for (const wchar_t unit : text) {
        const auto high = static_cast<std::uint8_t>(unit >> 8);
        const auto low = static_cast<std::uint8_t>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

// Text outside ASCII that the system's ANSI code page can hold.
std::wstring NonAscii() {
    return ::GetACP() == 932 ? L"設定値" : L"café";
}

class SettingsFile : public ::testing::Test {
protected:
    // Every test starts as a first run. The folders are then recreated one level at a time,
    // because CreateDirectoryW makes only the last folder of a path.
    void SetUp() override {
        RemoveSettings();
        ::CreateDirectoryW((AppDataFolder() + L"\\Vantry Works").c_str(), nullptr);
        ::CreateDirectoryW(SettingsFolder().c_str(), nullptr);
        workspace_ = MakeWorkspace(L"settings");
    }
    void TearDown() override { RemoveSettings(); }

    // Launches the recording helper from the command line and waits for Elvarn to end.
    void RunLaunch() {
        // The helper's folder name holds a space, so its path is quoted to arrive as one argument.
        // A failed ASSERT here ends only this helper, not the calling test.
        ElvarnProcess elvarn(Quoted(workspace_.recorder));
        ASSERT_EQ(elvarn.WaitForExit(ExitWait), DWORD{0});
        ASSERT_TRUE(RecordedCommandLine(workspace_, 10000).has_value());
    }

    Workspace workspace_;
};

// A file as a user may have edited it: odd spacing, letter case, comments, a second section.
std::wstring EditedFile() {
    // Holds what a save must tidy: a comment and a line before the first header, a lower-case
    // header, spaces around 'top', '$8C' (hexadecimal 140) as Left, a bare LF and a trailing CR as
    // line ends, and a line without '='.
    return L"; window positions\r\nstray line\r\n[window]\r\n  top = 120 \r\n\r\nleft=$8C\r\nKeep=1\r\n"
           L"[Other]\r\nName = " +
           NonAscii() + L"\nNoEquals\r";
}

std::wstring SavedFile() {
    // The leading lines are gone and the header keeps its case. Top and Left are rewritten in the
    // program's spelling as 120 and 140, the other lines stay, and each section ends with a blank
    // line.
    return L"[window]\r\nTop=120\r\nLeft=140\r\nKeep=1\r\n\r\n[Other]\r\nName=" + NonAscii() +
           L"\r\nNoEquals\r\n\r\n";
}

TEST_F(SettingsFile, KeepsEachMarkedEncodingAndRewritesTheLayout) {
    const struct {
        const char* name;
        // Captureless lambdas convert to plain function pointers, which lets them share this field
        // type with &Utf8.
        Bytes (*encode)(const std::wstring&);
    } encodings[] = {
        {"UTF-8", &Utf8},
        {"UTF-16LE",
         [](const std::wstring& text) {
             return Utf16(text, false);
         }},
        {"UTF-16BE",
         [](const std::wstring& text) {
             return Utf16(text, true);
         }},
    };
    for (const auto& encoding : encodings) {
        WriteBytes(SettingsPath(), encoding.encode(EditedFile()));
        RunLaunch();
        EXPECT_EQ(ReadBytes(SettingsPath()), encoding.encode(SavedFile())) << encoding.name;
    }
}

TEST_F(SettingsFile, KeepsTheAnsiCodePageWithoutAMark) {
    WriteBytes(SettingsPath(), Ansi(EditedFile()));
    RunLaunch();
    EXPECT_EQ(ReadBytes(SettingsPath()), Ansi(SavedFile()));
}

TEST_F(SettingsFile, WritesAFreshFileInTheAnsiCodePageWithTheWindowsPosition) {
    RunLaunch();
    const Bytes saved = ReadBytes(SettingsPath());
    const std::string text(saved.begin(), saved.end());
    int top = 0;
    int left = 0;
    char end[8] = {};
    ASSERT_EQ(std::sscanf(text.c_str(), "[Window]\r\nTop=%d\r\nLeft=%d%7c", &top, &left, end), 3) << text;
    EXPECT_STREQ(end, "\r\n\r\n");
    // Rebuilding the whole expected text from the parsed numbers checks the layout byte for byte,
    // whatever position the window had.
    EXPECT_EQ(text,
              "[Window]\r\nTop=" + std::to_string(top) + "\r\nLeft=" + std::to_string(left) + "\r\n\r\n");
}

TEST_F(SettingsFile, BringsAWindowStoredOffEveryMonitorBackToTheScreen) {
    WriteBytes(SettingsPath(), Ansi(L"[Window]\r\nTop=5000\r\nLeft=-9000\r\n"));
    RunLaunch();
    const Bytes saved = ReadBytes(SettingsPath());
    int top = 0;
    int left = 0;
    ASSERT_EQ(std::sscanf(std::string(saved.begin(), saved.end()).c_str(), "[Window]\r\nTop=%d\r\nLeft=%d",
                          &top, &left),
              2);
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // The bound is half the primary screen rather than an exact value, so the test does not depend
    // on where the program puts the window.
    EXPECT_GE(left, 0);
    EXPECT_LT(left, screenWidth / 2);
    EXPECT_GE(top, 0);
    EXPECT_LT(top, screenHeight / 2);
}

TEST_F(SettingsFile, HeldWithoutSharingIsReportedAndTheLaunchAndExitStillHappen) {
    const Bytes earlier = Ansi(L"[Window]\r\nTop=120\r\nLeft=140\r\n\r\n");
    WriteBytes(SettingsPath(), earlier);
    // Share mode 0 makes every other open of the file fail until this handle is closed, which
    // happens only after the program has exited.
    const HANDLE holder = ::CreateFileW(SettingsPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    ElvarnProcess elvarn(Quoted(workspace_.recorder));
    // Each message box blocks the program until OK is pressed, so they are answered in order: the
    // one at start first, then the one at close.
    const auto onCreation = elvarn.AnswerMessageBox(DialogWait);
    const auto onClose = elvarn.AnswerMessageBox(DialogWait);
    const auto exitCode = elvarn.WaitForExit(ExitWait);
    ::CloseHandle(holder);

    for (const auto& box : {onCreation, onClose}) {
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->caption, L"Elvarn");
        EXPECT_NE(box->text.find(SettingsPath()), std::wstring::npos);
        EXPECT_TRUE(box->hasIcon);
    }
    EXPECT_EQ(exitCode, std::optional<DWORD>(0));
    EXPECT_TRUE(RecordedCommandLine(workspace_, 10000).has_value()) << "the launch goes ahead";
    EXPECT_EQ(ReadBytes(SettingsPath()), earlier);
}

} // namespace

namespace {

TEST_F(SettingsFile, TheLogOffQueryAndTheCloseOfTheShownWindowBothSaveThePosition) {
    WriteBytes(SettingsPath(), Ansi(L"[Window]\r\nTop=120\r\nLeft=140\r\n"));
    // With no arguments the program shows its window instead of launching, which lets the test
    // move it.
    ElvarnProcess elvarn(L"");
    const HWND window = elvarn.WaitForWindow(
        [](HWND candidate) {
            wchar_t caption[32] = {};
            ::GetWindowTextW(candidate, caption, 32);
            return std::wstring(caption) == L"Elvarn";
        },
        DialogWait);
    ASSERT_NE(window, nullptr) << "the window is shown when there are no arguments";
    RECT frame{};
    ::GetWindowRect(window, &frame);
    // The window starts where the file puts it: Left=140 is the frame's x and Top=120 its y, in
    // screen coordinates.
    EXPECT_EQ(frame.left, 140);
    EXPECT_EQ(frame.top, 120);

    ::DeleteFileW(SettingsPath().c_str());
    ::SetWindowPos(window, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The file was deleted first, so its return with 200/150 shows that this query saved it.
    // SendMessageW waits for the reply, and TRUE lets the session end.
    EXPECT_EQ(::SendMessageW(window, WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(ReadBytes(SettingsPath()), Ansi(L"[Window]\r\nTop=150\r\nLeft=200\r\n\r\n"));

    ::SetWindowPos(window, nullptr, 210, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    // The close is only posted, so waiting for the exit is what makes the second save visible to
    // the read below.
    EXPECT_EQ(elvarn.WaitForExit(ExitWait), std::optional<DWORD>(0));
    EXPECT_EQ(ReadBytes(SettingsPath()), Ansi(L"[Window]\r\nTop=160\r\nLeft=210\r\n\r\n"));
}

} // namespace
