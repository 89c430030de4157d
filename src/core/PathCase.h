#pragma once
#include <string>
#include <vector>

// Whether two names are the same but for the letter case of A-Z: how the game finds its files
// on a file system that tells case apart.
bool SameIgnoringLetterCase(const std::string& a, const std::string& b);

// The names in `folder` ("" for the working folder) that are `name` but for the letter case of
// A-Z, itself included, in byte order; none where the folder cannot be read.
std::vector<std::string> NamesIgnoringCase(const std::string& folder, const std::string& name);

// The path of an existing file that matches `path` component by component, taking each
// component as it is where it exists and otherwise the first entry of its folder (in byte order)
// that differs from it only in letter case. "\" separates folders as "/" does. Where no file
// matches, the path is returned with "/" separators, so that opening it fails as it should.
// Windows' file systems ignore letter case themselves: there the path is only given "\"
// separators, which also suit a "\\?\" path.
std::string ResolvePathIgnoringCase(const std::string& path);
