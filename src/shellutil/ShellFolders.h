// The shell's special folders and the settings folder kept beneath one of them.
#pragma once

#include <string>

enum class SpecialFolder {
    Personal,        // the user's documents
    AppData,         // the user's roaming application data
    LocalAppData,    // the user's local application data
    CommonAppData,   // the all-users application data
    MyPictures,      // the user's pictures
    CommonDocuments, // the all-users documents
};

// The folder's path without a trailing backslash; empty when the shell cannot tell it.
std::u16string GetSpecialFolderPath(SpecialFolder folder);

// The per-user and the all-users settings folder, each with a trailing backslash once prepared.
extern std::u16string UserSettingsDir;
extern std::u16string CommonSettingsDir;

// Makes <application data>\Vantry Works\<folderName> (per user, or for all users) and gives whether it
// exists afterwards.
bool PrepareSettingsFolder(const std::u16string& folderName, bool allUsers);

// A directory, a reparse point to one that opens, or a path the system cannot even look at for a reason
// other than its absence.
bool DirectoryExists(const std::u16string& path);
