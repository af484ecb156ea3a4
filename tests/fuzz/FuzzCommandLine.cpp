// Any command line splits without a crash into non-empty arguments free of quotation marks, and the rebuilt
// options split back into the same arguments. Started programs split at spaces and tabs only, so arguments
// holding other control characters are left out of that round trip.
#include "FuzzInput.h"

#include "app/CommandLine.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::u16string> arguments = SplitCommandLine(AsUtf16(data, size));
    for (const std::u16string& argument : arguments) {
        FuzzCheck(!argument.empty() && argument.find(u'"') == std::u16string::npos);
    }
    const bool plain = std::all_of(arguments.begin(), arguments.end(), [](const std::u16string& argument) {
        return std::none_of(argument.begin(), argument.end(),
                            [](char16_t c) { return c < 0x20 && c != u'\t'; });
    });
    if (!arguments.empty() && plain) {
        const std::u16string options = RebuildOptions(arguments, [](const std::u16string&) { return false; });
        std::vector<std::u16string> again = SplitCommandLine(u"Elvarn.exe " + options);
        again.insert(again.begin(), arguments.front());
        FuzzCheck(again == arguments);
    }
    return 0;
}
