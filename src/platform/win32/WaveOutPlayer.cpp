#include "WaveOutPlayer.h"

#include <mmreg.h>
#include <mmsystem.h>

#include "WinmmCalls.h"
#include "core/WaveFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

// KSDATAFORMAT_SUBTYPE_PCM, for the extensible format that more than two channels take.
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

}  // namespace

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
      static constexpr DWORD kSpeakers[TWaveFile::kMostChannels + 1] = {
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
  const bool played = file && Output(TPcmFormat{file->Rate(), file->Channels(), 16},
                                     [&file](short* samples, std::size_t frames) {
                                       return file->Read(samples, frames);
                                     });
  if (!played && !Interrupted()) PlayBeep();
}

// The sound for a file that cannot be played: a short, soft two-tone beep.
void TWaveOutPlayer::PlayBeep() {
  constexpr int kRate = 44100;
  constexpr std::size_t kFrames = kRate * 3 / 10;
  constexpr double kPi = 3.14159265358979323846;
  std::size_t at = 0;
  Output(TPcmFormat{kRate, 1, 16}, [&at](short* samples, std::size_t frames) {
    const std::size_t count = std::min(frames, kFrames - at);
    for (std::size_t i = 0; i < count; ++i, ++at) {
      const double t = static_cast<double>(at) / kRate;
      const double freq = at < kFrames / 2 ? 880.0 : 660.0;
      const double fade = std::min(1.0, std::min(t, 0.3 - t) / 0.01);
      samples[i] = static_cast<short>(9000 * fade * std::sin(2 * kPi * freq * t));
    }
    return count;
  });
}

bool TWaveOutPlayer::Output(const TPcmFormat& format, const TFrames& next) {
  const std::size_t blockFrames = std::max(1, format.Rate * kBlockMs / 1000);
  std::vector<short> block(blockFrames * static_cast<std::size_t>(format.Channels));
  std::size_t frames = next(block.data(), blockFrames);
  if (frames == 0) return false;
  if (!out_->Open(format)) return true;  // no device: the game goes on in silence

  bool whole = true;
  for (; frames > 0; frames = next(block.data(), blockFrames)) {
    // waveOut takes the samples as the bytes they are in memory: 16-bit little-endian.
    if (!out_->Write(reinterpret_cast<const char*>(block.data()), frames * format.FrameBytes(),
                     wake_)) {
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
