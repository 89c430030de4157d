#pragma once
#include <string>

// The title a program file's name gives: the name without its folder, up to its first full
// stop, with the first letter in upper case and the others in lower case ("sotnelov" gives
// "Sotnelov", "C:\\Games\\SOTNELOV.EXE" too).
std::string TitleFromProgramPath(const std::string& path);
