#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct sf_private_tag;

// A sound file read block by block as 16-bit samples, so that its size never decides the memory
// it takes. Whatever the header claims, reading ends where the data does.
class TSoundFile {
 public:
  // The sound in a regular file; nullptr for anything that is no sound we can play (a folder, a
  // FIFO, no RIFF WAVE file, a file libsndfile cannot read, more than 8 channels, an unusable
  // rate).
  static std::unique_ptr<TSoundFile> Open(const std::string& path);
  // The sound in bytes held in memory, which must outlive the object.
  static std::unique_ptr<TSoundFile> FromBytes(std::string_view bytes);
  ~TSoundFile();
  TSoundFile(const TSoundFile&) = delete;
  TSoundFile& operator=(const TSoundFile&) = delete;

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }
  // Reads up to `frames` frames of interleaved samples; returns how many, 0 at the end and from
  // then on.
  std::size_t Read(short* samples, std::size_t frames);

  struct TMemory;  // the bytes and the place reached in them, for FromBytes

 private:
  TSoundFile() = default;
  static bool IsWave(std::string_view start);
  static std::unique_ptr<TSoundFile> Checked(std::unique_ptr<TSoundFile> sound, int rate,
                                             int channels);
  sf_private_tag* file_ = nullptr;
  int fd_ = -1;
  std::unique_ptr<TMemory> memory_;
  int rate_ = 0;
  int channels_ = 0;
  bool ended_ = false;
};
