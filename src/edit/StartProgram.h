#pragma once
#include <string>
#include <vector>

// Starts a program beside this one and leaves it running; returns why it could not start, or
// an empty string. CMake builds one of edit/posix/StartProgram.cpp and edit/win32/StartProgram.cpp.
std::string StartProgram(const std::string& path, const std::vector<std::string>& arguments);

// The game's program file name on this system: "sotnelov", "sotnelov.exe".
const char* GameProgramName();
