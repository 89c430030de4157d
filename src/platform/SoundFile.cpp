/*
 * Opens a WAVE sound from a file or from bytes in memory and hands out its samples as 16-bit
 * frames through libsndfile. Both ways in test the header first and pass the opened sound through
 * Checked, so a caller gets either an object ready for Read or null. For bytes in memory, the
 * callbacks below play the part of the file, with TMemory keeping the reading place.
 */
#include "platform/SoundFile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

// Only a view: the bytes given to FromBytes must outlive the sound that reads them.
struct TSoundFile::TMemory {
  std::string_view Bytes;
  sf_count_t Place = 0;
};

namespace {

constexpr int kMostChannels = 8;
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

using TMemory = TSoundFile::TMemory;

sf_count_t MemoryLength(void* data) {
  return static_cast<sf_count_t>(static_cast<TMemory*>(data)->Bytes.size());
}

// Gives the new place, or -1 with the place unchanged. In 100 bytes, -12 from the end leads to 88.
// A place past the end is allowed.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* data) {
  auto* memory = static_cast<TMemory*>(data);
  const auto size = static_cast<sf_count_t>(memory->Bytes.size());
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = memory->Place;
  if (whence == SEEK_END) base = size;
  // Out of range stays out of range without overflowing: reads there give nothing.
  if (offset > size || offset < -size || base + offset < 0) return -1;
  memory->Place = base + offset;
  return memory->Place;
}

sf_count_t MemoryRead(void* buffer, sf_count_t count, void* data) {
  auto* memory = static_cast<TMemory*>(data);
  const auto size = static_cast<sf_count_t>(memory->Bytes.size());
  // Also covers a place past the end, where the subtraction below would turn negative.
  if (count <= 0 || memory->Place >= size) return 0;
  const sf_count_t taken = std::min(count, size - memory->Place);
  std::memcpy(buffer, memory->Bytes.data() + memory->Place, static_cast<std::size_t>(taken));
  memory->Place += taken;
  return taken;
}

// Sounds are only read, so this slot of the callback table takes nothing.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemoryTell(void* data) {
  return static_cast<TMemory*>(data)->Place;
}

}  // namespace

// Only RIFF WAVE files are the game's sounds; nothing else reaches libsndfile's many readers.
bool TSoundFile::IsWave(std::string_view start) {
  return start.size() >= 12 && start.substr(0, 4) == "RIFF" && start.substr(8, 4) == "WAVE";
}

// Refusing a sound destroys it here, and its destructor closes whatever was opened.
std::unique_ptr<TSoundFile> TSoundFile::Checked(std::unique_ptr<TSoundFile> sound, int rate,
                                                int channels) {
  if (sound->file_ == nullptr || channels < 1 || channels > kMostChannels || rate < kLowestRate ||
      rate > kHighestRate) {
    return nullptr;
  }
  sound->rate_ = rate;
  sound->channels_ = channels;
  return sound;
}

std::unique_ptr<TSoundFile> TSoundFile::Open(const std::string& path) {
  // Non-blocking, so that a FIFO without a writer cannot hang the player at open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st;
  // Asks the open descriptor, not the path, so the answer is about the very file that will be
  // read. Folders, pipes and devices are refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // From here on an early return closes the descriptor through the object; before this it has to
  // be closed by hand.
  std::unique_ptr<TSoundFile> sound(new TSoundFile());
  sound->fd_ = fd;  // closed by the object, after libsndfile is done with it
  char start[12];
  // pread leaves the file offset at 0, so libsndfile still starts at the header. A file under 12
  // bytes fails here.
  if (::pread(fd, start, sizeof start, 0) != static_cast<ssize_t>(sizeof start) ||
      !IsWave(std::string_view(start, sizeof start))) {
    return nullptr;
  }
  SF_INFO info{};
  // SF_FALSE leaves the descriptor ours to close; otherwise sf_close would close it and the
  // destructor would do so again.
  sound->file_ = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
  return Checked(std::move(sound), info.samplerate, info.channels);
}

std::unique_ptr<TSoundFile> TSoundFile::FromBytes(std::string_view bytes) {
  if (!IsWave(bytes)) return nullptr;
  std::unique_ptr<TSoundFile> sound(new TSoundFile());
  sound->memory_ = std::make_unique<TMemory>();
  sound->memory_->Bytes = bytes;
  static SF_VIRTUAL_IO io = {MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  SF_INFO info{};
  // The callbacks get the address of the heap object, which stays the same when the sound's
  // pointer is moved.
  sound->file_ = sf_open_virtual(&io, SFM_READ, &info, sound->memory_.get());
  return Checked(std::move(sound), info.samplerate, info.channels);
}

TSoundFile::~TSoundFile() {
  // libsndfile goes first, as it may still use the descriptor or the memory; memory_ is released
  // only after this body.
  if (file_ != nullptr) sf_close(file_);
  if (fd_ >= 0) ::close(fd_);
}

// Counts frames, not samples: the buffer needs room for frames times the channel count.
std::size_t TSoundFile::Read(short* samples, std::size_t frames) {
  if (ended_) return 0;
  const sf_count_t got = sf_readf_short(file_, samples, static_cast<sf_count_t>(frames));
  // The end and an error look alike, and both are final. With 300 frames left, asking for 1000
  // gives 300, and the next call gives 0.
  if (got <= 0) {
    ended_ = true;
    return 0;
  }
  return static_cast<std::size_t>(got);
}
