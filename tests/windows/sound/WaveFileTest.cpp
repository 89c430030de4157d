// What only Windows has among the files a sound may name: a named pipe.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "core/WaveFile.h"

namespace {

// A pipe whose other end writes nothing would hold a reader for ever.
TEST(WaveFile, APipeGivesNoSoundAndNoWait) {
  const std::string name = "\\\\.\\pipe\\sotnelov-sound-" + std::to_string(GetCurrentProcessId());
  const HANDLE pipe = CreateNamedPipeW(std::filesystem::u8path(name).c_str(), PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  auto opened =
      std::async(std::launch::async, [&name] { return TWaveFile::Open(name) != nullptr; });
  const bool waited = opened.wait_for(std::chrono::seconds(2)) == std::future_status::timeout;
  CloseHandle(pipe);  // frees a reader that waits
  EXPECT_FALSE(waited);
  EXPECT_FALSE(opened.get());
}

}  // namespace
