// Loader probe: the time and the peak memory of loading one set file, as a pick in the chooser
// loads it. Usage: loader_probe FILE
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "core/InOutError.h"
#include "core/SetFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: loader_probe FILE\n");
    return 2;
  }
  TQuestionStore store;
  const auto start = std::chrono::steady_clock::now();
  const char* result = "loaded";
  try {
    LoadQuestionSetFile(store, argv[1]);
  } catch (const EInOutError& error) {
    result = error.what();
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s in %.1f ms, peak memory %.1f MB; question 1 holds %zu bytes\n", result,
              took.count(), usage.ru_maxrss / 1024.0, store.Questions[1].size());
  return 0;
}
