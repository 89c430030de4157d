#pragma once
#include "check/Arguments.h"
#include "check/Tally.h"

// --fix: writes the set's corrected copy beside it ("1.fixed.txt") and prints each change; says
// why where it writes none.
void FixSetFile(const TSetToCheck& set, TTally& tally);
