// Plays a WAV through the game's sound output and records what reaches the audio server's
// null sink ("null.monitor"), in the same process, so that both share one clock.
//
//   sound_probe FILE [--check]
//
// Prints the delay from the request to the first sample heard, the length heard against the
// file's length and the longest silence inside the sound. With --check it exits non-zero when
// the sound did not arrive whole (length within 50 ms, no gap over 20 ms) or came later than
// 50 ms after the request.
#include <pulse/error.h>
#include <pulse/simple.h>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "core/WaveFile.h"

#include "platform/Sound.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr int kBlock = 441;   // 10 ms
constexpr int kSilence = 64;  // below this a sample counts as silence

struct TBlock {
  Clock::time_point At;  // when the block's last sample was taken
  bool Audible;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sound_probe FILE [--check]\n");
    return 2;
  }
  const bool check = argc > 2 && std::strcmp(argv[2], "--check") == 0;
  const auto file = TWaveFile::Open(argv[1]);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  std::vector<short> samples(4096 * static_cast<std::size_t>(file->Channels()));
  long long frames = 0;
  while (const std::size_t got = file->Read(samples.data(), 4096))
    frames += static_cast<long long>(got);
  const double fileMs = 1000.0 * static_cast<double>(frames) / file->Rate();

  pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
  pa_buffer_attr attr{static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                      static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                      static_cast<uint32_t>(kBlock * sizeof(short))};
  int error = 0;
  pa_simple* recorder = pa_simple_new(nullptr, "sound_probe", PA_STREAM_RECORD, "null.monitor",
                                      "probe", &format, nullptr, &attr, &error);
  if (!recorder) {
    std::fprintf(stderr, "no audio server to record from: %s\n", pa_strerror(error));
    return 2;
  }
  std::vector<TBlock> blocks;
  std::atomic<bool> stop{false};
  std::thread recording([&] {
    std::vector<short> samples(kBlock);
    while (!stop) {
      if (pa_simple_read(recorder, samples.data(), samples.size() * sizeof(short), &error) < 0)
        break;
      bool audible = false;
      for (short s : samples) audible = audible || std::abs(s) > kSilence;
      blocks.push_back({Clock::now(), audible});
    }
  });

  // A fresh recording stream of the monitor drops what plays in its first seconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(3000));
  const Clock::time_point requested = Clock::now();
  PlaySound(argv[1]);
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(fileMs) + 1000));
  stop = true;
  recording.join();
  pa_simple_free(recorder);
  StopSound();

  int first = -1, last = -1, longestGap = 0, gap = 0;
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    if (blocks[i].At < requested) continue;
    if (blocks[i].Audible) {
      if (first < 0) first = i;
      if (last >= 0) longestGap = std::max(longestGap, gap);
      last = i;
      gap = 0;
    } else if (first >= 0) {
      gap += 10;
    }
  }
  if (first < 0) {
    std::printf("nothing was heard\n");
    return 1;
  }
  using Ms = std::chrono::duration<double, std::milli>;
  // The first audible block ended when it was taken; its sound began up to 10 ms earlier.
  const double delay = Ms(blocks[first].At - requested).count() - 10;
  const double heard = (last - first + 1) * 10.0;
  std::printf("delay to first sample %.0f ms, heard %.0f ms of %.0f ms, longest gap %d ms\n", delay,
              heard, fileMs, longestGap);
  if (!check) return 0;
  return std::fabs(heard - fileMs) <= 50 && longestGap <= 20 && delay <= 50 ? 0 : 1;
}
