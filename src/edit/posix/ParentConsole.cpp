#include "edit/ParentConsole.h"

// A terminal's program writes to the terminal as it is.
void UseParentConsole() {}
