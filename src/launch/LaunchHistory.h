// The history file in the settings folder, read into and written from the history list.
#pragma once

#include "launch/HistoryList.h"

#include <string>

std::u16string HistoryFilePath();

// A history list that compares entries as the system's list controls do, letter case ignored.
HistoryList MakeHistoryList();

// Fills the list from the file when there is one. Throws FileError when it cannot be read.
void LoadHistory(HistoryList& history);
// Rewrites the whole file from the list. Throws FileError when it cannot be written.
void SaveHistory(const HistoryList& history);
