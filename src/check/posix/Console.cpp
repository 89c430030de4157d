#include "check/Console.h"

#include <iostream>

// A terminal takes UTF-8 as it is, and outlives the program.
struct TConsole::TState {};

TConsole::TConsole() = default;
TConsole::~TConsole() = default;

void TConsole::Finish() {
  std::cout.flush();
}
