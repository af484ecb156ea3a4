/*
 * Holds the process-wide redirection state. Wow64Active gates both calls, and the cookie that the
 * disable call fills is the one the revert call hands back.
 */
#include "launch/wow64/RedirectionGuard.h"

bool Wow64Active = false;
void* RedirectionCookie = nullptr;

namespace {

DisableRedirectionFn disableRedirection = nullptr;
RevertRedirectionFn revertRedirection = nullptr;

} // namespace

void SetRedirectionEntryPoints(DisableRedirectionFn disable, RevertRedirectionFn revert) {
    disableRedirection = disable;
    revertRedirection = revert;
}

void RedirectionOff() {
    if (Wow64Active && disableRedirection != nullptr) {
        disableRedirection(&RedirectionCookie);
    }
}

void RedirectionRestore() {
    if (Wow64Active && revertRedirection != nullptr) {
        revertRedirection(RedirectionCookie);
    }
}
