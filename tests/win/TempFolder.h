// A fresh folder under the temporary directory, removed with everything in it at the end of a test.
#pragma once

#include <windows.h>

#include <string>

class TempFolder {
public:
    explicit TempFolder(const std::u16string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path with a trailing backslash.
    const std::u16string& Path() const { return path_; }
    std::u16string Make(const std::u16string& name, const std::string& content = "x") const;

private:
    std::u16string path_;
};
