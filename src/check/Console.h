#pragma once
#include <memory>

// Where the checker's lines go: the terminal or a file, as UTF-8 text. CMake builds one of
// check/posix/Console.cpp and check/win32/Console.cpp.
class TConsole {
 public:
  // Makes the standard output and error take UTF-8 from here on.
  TConsole();
  ~TConsole();
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  // Writes out what is held back. A checker that has a console window of its own (a set
  // dropped onto it) keeps it open until a key is pressed, so that its findings can be read.
  void Finish();

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
