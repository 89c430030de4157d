#pragma once

// The editor is a program with windows; a command typed for it in a console (--import, --export)
// writes to that console. On Windows such a program gets none of its own: it joins the console
// it was started from, where its output is not sent elsewhere. Elsewhere this does nothing. CMake
// builds one of edit/posix/ParentConsole.cpp and edit/win32/ParentConsole.cpp.
void UseParentConsole();
