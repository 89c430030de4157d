#include "core/SafeStart.h"

// The dynamic linker looks only where the system's configuration says; nothing to narrow here.
void StartSafely() {}
