/*
 * Keeps history entries in a vector, newest at index 0, with equality supplied by the caller.
 */
#include "launch/HistoryList.h"

#include <algorithm>

HistoryList::HistoryList(SameEntry sameEntry) : sameEntry_(std::move(sameEntry)) {}

void HistoryList::Assign(std::vector<std::u16string> entries) {
    entries_ = std::move(entries);
}

void HistoryList::Record(const std::u16string& entry) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const std::u16string& existing) {
        return sameEntry_(existing, entry);
    });
    if (found != entries_.end()) {
        entries_.erase(found);
    }
    entries_.insert(entries_.begin(), entry);
    // Example: after 150 lines are loaded from the file, the first recorded launch leaves 100.
    if (entries_.size() > Limit) {
        entries_.resize(Limit);
    }
}
