#pragma once
#include <string>

// The path of an existing file that matches `path` component by component, taking each
// component as it is where it exists and otherwise the first entry of its folder (in byte order)
// that differs from it only in letter case. "\" separates folders as "/" does. Where no file
// matches, the path is returned with "/" separators, so that opening it fails as it should.
// Windows' file systems ignore letter case themselves: there the path is only given "\"
// separators, which also suit a "\\?\" path.
std::string ResolvePathIgnoringCase(const std::string& path);
