// The WOW64 file-system redirection guard: one process-wide cookie, switched strictly in pairs.
#pragma once

// The two kernel entry points, as plain functions; null when the system has none (or the process is not
// under WOW64), and then the guard does nothing.
using DisableRedirectionFn = void (*)(void** oldValue);
using RevertRedirectionFn = void (*)(void* oldValue);

extern bool Wow64Active;
extern void* RedirectionCookie;

void SetRedirectionEntryPoints(DisableRedirectionFn disable, RevertRedirectionFn revert);

void RedirectionOff();
void RedirectionRestore();

// Redirection off for the life of the scope. Never nest two: the one cookie would be overwritten.
class RedirectionOffScope {
public:
    RedirectionOffScope() { RedirectionOff(); }
    ~RedirectionOffScope() { RedirectionRestore(); }
    RedirectionOffScope(const RedirectionOffScope&) = delete;
    RedirectionOffScope& operator=(const RedirectionOffScope&) = delete;
};
