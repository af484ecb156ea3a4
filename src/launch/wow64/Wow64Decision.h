// Whether the process runs under WOW64, from what the system answers.
#pragma once

#include <optional>

struct IsWow64ProcessAnswer {
    bool succeeded;
    bool wow64;
};

struct WindowsVersion {
    unsigned major;
    unsigned minor;
};

// With IsWow64Process present, its answer decides, a failed call counting as not under WOW64. Without it
// (older systems), versions from 5.2 on count as WOW64.
bool DecideWow64(std::optional<IsWow64ProcessAnswer> answer, WindowsVersion version);
