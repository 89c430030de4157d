#include "WaveOutPlayer.h"

#include <mmreg.h>
#include <mmsystem.h>

#include "WinmmCalls.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

constexpr int kMostChannels = 8;
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
// A legal file holds a handful of chunks before its samples; this many means a hostile one.
constexpr int kMostChunks = 1000;
constexpr WORD kFormatPcm = 1;
constexpr WORD kFormatExtensible = 0xFFFE;
// KSDATAFORMAT_SUBTYPE_PCM as the file stores it.
constexpr unsigned char kSubtypePcm[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                           0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

constexpr int kBlocksAhead = 8;  // what waveOut holds: 400 ms, enough to ride out a busy machine
// A device that has played nothing for this long has stopped: the sound ends there.
constexpr DWORD kStalledMs = 2000;

// Why the game is silent, for whoever looks with a debugger or DebugView.
void Say(const char* what, unsigned code) {
  char text[128];
  std::snprintf(text, sizeof text, "Sotnelov: %s (%u)\n", what, code);
  OutputDebugStringA(text);
}

std::uint16_t Le16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Le32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The UTF-16 form of a UTF-8 path; empty for bytes that are no UTF-8, which name no file.
std::wstring Widen(const std::string& text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int size = static_cast<int>(text.size());
  const int count =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (count <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), count) !=
      count) {
    return {};
  }
  return wide;
}

// Reads `size` bytes at `offset`; false where the file ends first.
bool ReadAt(HANDLE file, std::uint64_t offset, unsigned char* bytes, DWORD size) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  DWORD got = 0;
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
         ReadFile(file, bytes, size, &got, nullptr) && got == size;
}

// Whether a fmt chunk's first bytes (at least 16) describe a sound we can play; sets `format`.
bool ReadFormat(const unsigned char* fmt, std::uint32_t size, TPcmFormat& format) {
  const WORD tag = Le16(fmt);
  if (tag == kFormatExtensible) {
    if (size < 40 || std::memcmp(fmt + 24, kSubtypePcm, sizeof kSubtypePcm) != 0) return false;
  } else if (tag != kFormatPcm) {
    return false;
  }
  const int channels = Le16(fmt + 2);
  const std::uint32_t rate = Le32(fmt + 4);
  const int bits = Le16(fmt + 14);
  if (channels < 1 || channels > kMostChannels || rate < kLowestRate || rate > kHighestRate ||
      (bits != 8 && bits != 16)) {
    return false;
  }
  format.Rate = static_cast<int>(rate);
  format.Channels = channels;
  format.Bits = bits;
  return true;
}

}  // namespace

std::unique_ptr<TWaveFile> TWaveFile::Open(const std::string& path) {
  // A NUL byte would end the name early, naming another file.
  const std::wstring wide = path.find('\0') == std::string::npos ? Widen(path) : std::wstring();
  if (wide.empty()) return nullptr;
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; another program may be writing the
  // file, and may delete or rename it while it plays. A named pipe's server may learn who opened
  // it, but never act as them.
  const HANDLE handle = CreateFileW(
      wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
      nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  std::unique_ptr<TWaveFile> sound(new TWaveFile(handle));
  // No console, pipe or port: reading one could wait for ever.
  LARGE_INTEGER length;
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &length)) return nullptr;
  const auto size = static_cast<std::uint64_t>(length.QuadPart);

  unsigned char riff[12];
  if (!ReadAt(handle, 0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return nullptr;
  }
  // The RIFF size is often wrong in files that play well elsewhere: the file's end bounds the
  // chunks instead.
  bool haveFormat = false;
  bool haveData = false;
  std::uint64_t dataAt = 0;
  std::uint64_t dataBytes = 0;
  std::uint64_t at = sizeof riff;
  for (int n = 0; n < kMostChunks && !(haveFormat && haveData) && size - at >= 8; ++n) {
    unsigned char chunk[8];
    if (!ReadAt(handle, at, chunk, sizeof chunk)) return nullptr;
    const std::uint32_t claimed = Le32(chunk + 4);
    const std::uint64_t body = at + 8;
    const std::uint64_t inFile = std::min<std::uint64_t>(claimed, size - body);
    if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[40];
      if (claimed < 16 || claimed > inFile) return nullptr;
      const auto taken = static_cast<DWORD>(std::min<std::uint32_t>(claimed, sizeof fmt));
      if (!ReadAt(handle, body, fmt, taken) || !ReadFormat(fmt, taken, sound->format_)) {
        return nullptr;
      }
      haveFormat = true;
    } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
      dataAt = body;
      dataBytes = inFile;
      haveData = true;
    }
    // Chunks are padded to an even size; one that claims more than the file holds ends the file.
    at = body + std::min<std::uint64_t>(std::uint64_t{claimed} + (claimed & 1u), size - body);
  }
  if (!haveFormat || !haveData) return nullptr;
  sound->left_ = dataBytes - dataBytes % sound->format_.FrameBytes();
  LARGE_INTEGER start;
  start.QuadPart = static_cast<LONGLONG>(dataAt);
  if (sound->left_ == 0 || !SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) return nullptr;
  return sound;
}

TWaveFile::~TWaveFile() {
  CloseHandle(file_);
}

std::size_t TWaveFile::Read(char* bytes, std::size_t size) {
  const std::size_t frame = format_.FrameBytes();
  const std::size_t most = std::min<std::size_t>(size, 1u << 30);
  const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(left_, most - most % frame));
  DWORD got = 0;
  if (wanted == 0 || !ReadFile(file_, bytes, wanted, &got, nullptr)) {
    left_ = 0;
    return 0;
  }
  // A file cut short while it plays ends where it now ends.
  if (got < wanted) {
    left_ = 0;
    return got - got % frame;
  }
  left_ -= got;
  return got;
}

namespace {

// waveOut with a few blocks queued; the device signals an event as it is done with each one.
class TWaveOutDevice final : public TWaveOut {
 public:
  TWaveOutDevice() = default;
  ~TWaveOutDevice() override { Close(); }
  TWaveOutDevice(const TWaveOutDevice&) = delete;
  TWaveOutDevice& operator=(const TWaveOutDevice&) = delete;

  bool Open(const TPcmFormat& format) override {
    Close();
    winmm_ = WinmmCalls();
    if (winmm_ == nullptr) {
      Say("no sound: no winmm.dll with the waveOut calls in the system folder", 0);
      return false;
    }
    played_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (played_ == nullptr) return false;
    WAVEFORMATEXTENSIBLE wave{};
    wave.Format.wFormatTag = WAVE_FORMAT_PCM;
    wave.Format.nChannels = static_cast<WORD>(format.Channels);
    wave.Format.nSamplesPerSec = static_cast<DWORD>(format.Rate);
    wave.Format.wBitsPerSample = static_cast<WORD>(format.Bits);
    wave.Format.nBlockAlign = static_cast<WORD>(format.FrameBytes());
    wave.Format.nAvgBytesPerSec = static_cast<DWORD>(format.Rate) * wave.Format.nBlockAlign;
    // More than two channels need their speakers named.
    if (format.Channels > 2) {
      constexpr DWORD kFront = SPEAKER_FRONT_LEFT | SPEAKER_FRONT_RIGHT;
      constexpr DWORD kBack = SPEAKER_BACK_LEFT | SPEAKER_BACK_RIGHT;
      constexpr DWORD kFiveOne = kFront | SPEAKER_FRONT_CENTER | SPEAKER_LOW_FREQUENCY | kBack;
      static constexpr DWORD kSpeakers[kMostChannels + 1] = {
          0,
          SPEAKER_FRONT_CENTER,
          kFront,
          kFront | SPEAKER_FRONT_CENTER,
          kFront | kBack,
          kFront | SPEAKER_FRONT_CENTER | kBack,
          kFiveOne,
          kFiveOne | SPEAKER_BACK_CENTER,
          kFiveOne | SPEAKER_SIDE_LEFT | SPEAKER_SIDE_RIGHT};
      wave.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
      wave.Format.cbSize = sizeof wave - sizeof wave.Format;
      wave.Samples.wValidBitsPerSample = static_cast<WORD>(format.Bits);
      wave.dwChannelMask = kSpeakers[format.Channels];
      std::memcpy(&wave.SubFormat, kSubtypePcm, sizeof kSubtypePcm);
    }
    const MMRESULT result = winmm_->Open(&wave_, WAVE_MAPPER, &wave.Format,
                                         reinterpret_cast<DWORD_PTR>(played_), 0, CALLBACK_EVENT);
    if (result != MMSYSERR_NOERROR) {
      Say("no sound: waveOutOpen failed", result);
      wave_ = nullptr;
      CloseHandle(played_);
      played_ = nullptr;
      return false;
    }
    return true;
  }

  bool Write(const char* bytes, std::size_t size, HANDLE stop) override {
    if (wave_ == nullptr || size > UINT_MAX) return false;
    TBuffer* free = nullptr;
    while ((free = Free()) == nullptr) {
      if (!WaitPlayed(stop)) return false;
    }
    Unprepare(*free);
    free->Bytes.assign(bytes, bytes + size);
    free->Header = WAVEHDR{};
    free->Header.lpData = free->Bytes.data();
    free->Header.dwBufferLength = static_cast<DWORD>(size);
    if (winmm_->PrepareHeader(wave_, &free->Header, sizeof free->Header) != MMSYSERR_NOERROR) {
      return false;
    }
    free->Prepared = true;
    const MMRESULT result = winmm_->Write(wave_, &free->Header, sizeof free->Header);
    if (result != MMSYSERR_NOERROR) {
      Say("sound cut short: waveOutWrite failed", result);
      return false;
    }
    free->Queued = true;
    return true;
  }

  bool Drain(HANDLE stop) override {
    while (
        std::any_of(buffers_.begin(), buffers_.end(), [](const TBuffer& b) { return Busy(b); })) {
      if (!WaitPlayed(stop)) return false;
    }
    return true;
  }

  void Reset() override {
    if (wave_ != nullptr) winmm_->Reset(wave_);
  }

  void Close() override {
    if (wave_ == nullptr) return;
    // Hands back whatever is still queued, so that its memory may go.
    winmm_->Reset(wave_);
    for (TBuffer& buffer : buffers_) Unprepare(buffer);
    winmm_->Close(wave_);
    wave_ = nullptr;
    CloseHandle(played_);
    played_ = nullptr;
  }

 private:
  struct TBuffer {
    std::vector<char> Bytes;
    WAVEHDR Header{};
    bool Prepared = false;
    bool Queued = false;  // written and not yet seen done
  };

  // The device sets WHDR_DONE from its own thread.
  static bool Busy(const TBuffer& buffer) {
    return buffer.Queued &&
           (static_cast<const volatile DWORD&>(buffer.Header.dwFlags) & WHDR_DONE) == 0;
  }

  TBuffer* Free() {
    for (TBuffer& buffer : buffers_) {
      if (!Busy(buffer)) return &buffer;
    }
    return nullptr;
  }

  void Unprepare(TBuffer& buffer) {
    if (buffer.Prepared) winmm_->UnprepareHeader(wave_, &buffer.Header, sizeof buffer.Header);
    buffer.Prepared = false;
    buffer.Queued = false;
  }

  // Waits until the device has played a block; false where `stop` came first or the device has
  // stopped playing.
  bool WaitPlayed(HANDLE stop) {
    const HANDLE events[2] = {stop, played_};
    return WaitForMultipleObjects(2, events, FALSE, kStalledMs) == WAIT_OBJECT_0 + 1;
  }

  const TWinmmCalls* winmm_ = nullptr;
  HWAVEOUT wave_ = nullptr;
  HANDLE played_ = nullptr;
  std::array<TBuffer, kBlocksAhead> buffers_;
};

}  // namespace

std::unique_ptr<TWaveOut> MakeWaveOut() {
  return std::make_unique<TWaveOutDevice>();
}

TWaveOutPlayer::TWaveOutPlayer(std::unique_ptr<TWaveOut> out)
    : out_(std::move(out)), wake_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  // Without its event or its thread the player could never be woken: the game goes on in
  // silence.
  if (wake_ == nullptr || !out_) return;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error& error) {
    Say("no sound: no thread for the player", static_cast<unsigned>(error.code().value()));
  }
}

TWaveOutPlayer::~TWaveOutPlayer() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
      SetEvent(wake_);
    }
    thread_.join();
  }
  if (wake_ != nullptr) CloseHandle(wake_);
}

void TWaveOutPlayer::Play(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  request_ = path;
  // Under the lock, so that the thread cannot take the request and then see its signal as a
  // newer one.
  if (wake_ != nullptr) SetEvent(wake_);
}

bool TWaveOutPlayer::Interrupted() const {
  return WaitForSingleObject(wake_, 0) == WAIT_OBJECT_0;
}

void TWaveOutPlayer::Run() {
  for (;;) {
    // A wait that fails would fail again at once: the thread ends rather than spin.
    if (WaitForSingleObject(wake_, INFINITE) != WAIT_OBJECT_0) return;
    std::string path;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (quit_) return;
      ResetEvent(wake_);
      if (!request_) continue;
      path = std::move(*request_);
      request_.reset();
    }
    PlayFile(path);
  }
}

void TWaveOutPlayer::PlayFile(const std::string& path) {
  const std::unique_ptr<TWaveFile> file = path.empty() ? nullptr : TWaveFile::Open(path);
  const bool played = file && Output(file->Format(), [&file](char* bytes, std::size_t size) {
                        return file->Read(bytes, size);
                      });
  if (!played && !Interrupted()) PlayBeep();
}

// The sound for a file that cannot be played: a short, soft two-tone beep.
void TWaveOutPlayer::PlayBeep() {
  constexpr int kRate = 44100;
  constexpr std::size_t kFrames = kRate * 3 / 10;
  constexpr double kPi = 3.14159265358979323846;
  std::size_t at = 0;
  Output(TPcmFormat{kRate, 1, 16}, [&at](char* bytes, std::size_t size) {
    const std::size_t count = std::min(size / 2, kFrames - at);
    for (std::size_t i = 0; i < count; ++i, ++at) {
      const double t = static_cast<double>(at) / kRate;
      const double freq = at < kFrames / 2 ? 880.0 : 660.0;
      const double fade = std::min(1.0, std::min(t, 0.3 - t) / 0.01);
      const auto sample = static_cast<std::int16_t>(9000 * fade * std::sin(2 * kPi * freq * t));
      bytes[2 * i] = static_cast<char>(sample & 0xFF);
      bytes[2 * i + 1] = static_cast<char>((sample >> 8) & 0xFF);
    }
    return count * 2;
  });
}

bool TWaveOutPlayer::Output(const TPcmFormat& format, const TBytes& next) {
  const std::size_t blockFrames = std::max(1, format.Rate * kBlockMs / 1000);
  std::vector<char> block(blockFrames * format.FrameBytes());
  std::size_t size = next(block.data(), block.size());
  if (size == 0) return false;
  if (!out_->Open(format)) return true;  // no device: the game goes on in silence

  bool whole = true;
  for (; size > 0; size = next(block.data(), block.size())) {
    if (!out_->Write(block.data(), size, wake_)) {
      whole = false;
      break;
    }
  }
  // Only a sound that was let run to its end is waited for.
  if (whole) whole = out_->Drain(wake_);
  if (!whole) out_->Reset();
  out_->Close();
  return true;
}
