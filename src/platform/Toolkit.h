#pragma once

// What the program's windows are made with, as the credits name it ("Qt 6", "WinAPI").
extern const char* const ToolkitName;
