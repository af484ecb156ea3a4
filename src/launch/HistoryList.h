// The launch history in memory: newest first, at most 100 entries after each recorded launch.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class HistoryList {
public:
    static constexpr std::size_t Limit = 100;
    // Tells whether two entries are the same, letter case ignored, as the system compares them.
    using SameEntry = std::function<bool(const std::u16string&, const std::u16string&)>;

    explicit HistoryList(SameEntry sameEntry);

    // Entries read from the file come in unchanged: no limit, no syntax check, duplicates kept.
    void Assign(std::vector<std::u16string> entries);
    // Removes the first entry equal to the new one, puts the new one on top and drops the oldest beyond 100.
    void Record(const std::u16string& entry);

    const std::vector<std::u16string>& Entries() const { return entries_; }

private:
    SameEntry sameEntry_;
    std::vector<std::u16string> entries_;
};
