// Sound on Windows: waveOut, a few blocks ahead of what is heard.
#include <windows.h>

#include <mmreg.h>
#include <mmsystem.h>

#include "core/WaveFile.h"
#include "platform/SoundPlayer.h"
#include "platform/win32/WinmmCalls.h"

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

constexpr int kBlockMs = 50;      // the sound in one block
constexpr int kBlocksAhead = 8;   // what waveOut holds: 400 ms, enough to ride out a busy machine
constexpr DWORD kStopLookMs = 2;  // how often a wait for the device looks for a stop
// A device that has played nothing for this long has stopped: the sound ends there.
constexpr DWORD kStalledMs = 2000;

// Why the game is silent, for whoever looks with a debugger or DebugView.
void Say(const char* what, unsigned code) {
  char text[128];
  std::snprintf(text, sizeof text, "Sotnelov: %s (%u)\n", what, code);
  OutputDebugStringA(text);
}

// waveOut with a few blocks queued; the device signals an event as it is done with each one.
class TWaveOutDevice final : public TSoundOutput {
 public:
  TWaveOutDevice() = default;
  ~TWaveOutDevice() override { Close(); }
  TWaveOutDevice(const TWaveOutDevice&) = delete;
  TWaveOutDevice& operator=(const TWaveOutDevice&) = delete;

  int BlockMs() const override { return kBlockMs; }

  bool Open(int rate, int channels) override {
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
    wave.Format.nChannels = static_cast<WORD>(channels);
    wave.Format.nSamplesPerSec = static_cast<DWORD>(rate);
    wave.Format.wBitsPerSample = 16;
    wave.Format.nBlockAlign = static_cast<WORD>(2 * channels);
    wave.Format.nAvgBytesPerSec = static_cast<DWORD>(rate) * wave.Format.nBlockAlign;
    frameBytes_ = wave.Format.nBlockAlign;
    // More than two channels need their speakers named.
    if (channels > 2) {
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
      wave.Samples.wValidBitsPerSample = 16;
      wave.dwChannelMask = kSpeakers[channels];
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

  bool Write(const short* samples, std::size_t frames, const TStopSignal& stop) override {
    const std::size_t size = frames * frameBytes_;
    if (wave_ == nullptr || size > UINT_MAX) return false;
    // waveOut takes the samples as the bytes they are in memory: 16-bit little-endian.
    const auto* bytes = reinterpret_cast<const char*>(samples);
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

  bool Drain(const TStopSignal& stop) override {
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
  // stopped playing. The stop is looked at every few milliseconds.
  bool WaitPlayed(const TStopSignal& stop) {
    for (DWORD waited = 0; waited < kStalledMs; waited += kStopLookMs) {
      if (stop.IsSet()) return false;
      if (WaitForSingleObject(played_, kStopLookMs) == WAIT_OBJECT_0) return true;
    }
    return false;
  }

  const TWinmmCalls* winmm_ = nullptr;
  HWAVEOUT wave_ = nullptr;
  HANDLE played_ = nullptr;
  std::size_t frameBytes_ = 0;
  std::array<TBuffer, kBlocksAhead> buffers_;
};

}  // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput() {
  return std::make_unique<TWaveOutDevice>();
}
