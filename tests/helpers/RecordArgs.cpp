// Test helper: writes the command line it was started with, a line break and its working directory to
// "<own path>.log" (UTF-16LE), so that a test can see exactly what was started.
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring self(32768, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    std::wstring directory(32768, L'\0');
    directory.resize(::GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
    const std::wstring record = std::wstring(::GetCommandLineW()) + L"\r\n" + directory;
    const HANDLE opened = ::CreateFileW((self + L".log").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return 1;
    }
    const std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser> file(opened);
    DWORD written = 0;
    return ::WriteFile(file.get(), record.data(), static_cast<DWORD>(record.size() * sizeof(wchar_t)),
                       &written, nullptr)
               ? 0
               : 1;
}
