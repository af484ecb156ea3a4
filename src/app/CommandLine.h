// The program's command line: splitting it into arguments and rebuilding the option string of a launch.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The arguments after the program's own name. Characters up to U+0020 separate tokens; a quotation mark
// opens a run copied up to the next one (spaces included) and is itself dropped, so quoted and unquoted
// pieces join into one token. A doubled quotation mark at a token's start is an empty argument and vanishes.
// Reading stops at the first empty token.
std::vector<std::u16string> SplitCommandLine(std::u16string_view commandLine);

// Joins the arguments after the first with single spaces. An argument goes back in quotation marks when it
// names an existing file or holds a space or a tab, so that the started program sees it as one argument.
std::u16string RebuildOptions(const std::vector<std::u16string>& arguments,
                              const std::function<bool(const std::u16string&)>& fileExists);
