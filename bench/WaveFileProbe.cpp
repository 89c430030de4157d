// Sound-file probe: reads a WAV to its end in the player's 20 ms blocks, as it would be played,
// and prints the frames read, the time and the peak memory. Usage: wave_file_probe FILE
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/WaveFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wave_file_probe FILE\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto sound = TWaveFile::Open(argv[1]);
  long long frames = 0;
  if (sound) {
    const std::size_t block = static_cast<std::size_t>(sound->Rate()) / 50;
    std::vector<short> samples(block * static_cast<std::size_t>(sound->Channels()));
    while (const std::size_t got = sound->Read(samples.data(), block))
      frames += static_cast<long long>(got);
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s: %lld frames in %.0f ms, peak memory %.1f MB\n",
              sound ? "sound" : "no sound (the beep plays)", frames, took.count(),
              usage.ru_maxrss / 1024.0);
  return 0;
}
