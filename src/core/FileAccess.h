#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the core asks of the file system where Linux and Windows answer differently. CMake builds
// one of core/posix/FileAccess.cpp and core/win32/FileAccess.cpp, which also hold TFileSource's
// members, ResolvePathIgnoringCase and InOutCodeFromSystemError. Paths are UTF-8 on both.

// Whether anything is at the path, following links.
bool PathExists(const std::string& path);

// The path of the running program file; "" where the system does not tell it.
std::string ProgramPath();

// The arguments the program was started with, after its name, in UTF-8. Windows' argv holds
// the ANSI code page's reading of them, so there they come from the wide command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the folder the working folder; false where it cannot be entered.
bool EnterFolder(const std::string& folder);

// The system's words for one of its error numbers (an errno; a GetLastError() code on Windows).
std::string SystemErrorWords(int error);

// Puts the bytes at the path as a new file: writes them to a file of a name of its own in the same
// folder, then renames that over the path. A link at the path is replaced, never written through;
// a write that fails leaves what was at the path as it was, and no file of its own behind.
// Returns "" or why it failed, in the system's words.
std::string SaveFileByRename(const std::string& path, std::string_view bytes);
