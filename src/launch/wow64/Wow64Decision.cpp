/*
 * Example without IsWow64Process: version 5.1 gives false, and versions 5.2 and 6.1 give true.
 */
#include "launch/wow64/Wow64Decision.h"

bool DecideWow64(std::optional<IsWow64ProcessAnswer> answer, WindowsVersion version) {
    if (answer) {
        return answer->succeeded && answer->wow64;
    }
    return version.major > 5 || (version.major == 5 && version.minor >= 2);
}
