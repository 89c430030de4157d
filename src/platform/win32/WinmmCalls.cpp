#include "platform/win32/WinmmCalls.h"

#include <memory>

namespace {

// A call of the DLL by its name; GetProcAddress gives every one the same type.
template <typename TCall>
bool Take(HMODULE library, const char* name, TCall& call) {
  const FARPROC found = GetProcAddress(library, name);
  call = reinterpret_cast<TCall>(reinterpret_cast<void (*)()>(found));
  return found != nullptr;
}

std::unique_ptr<TWinmmCalls> Load() {
  const HMODULE library = LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (library == nullptr) return nullptr;
  auto calls = std::make_unique<TWinmmCalls>();
  if (Take(library, "waveOutOpen", calls->Open) &&
      Take(library, "waveOutPrepareHeader", calls->PrepareHeader) &&
      Take(library, "waveOutWrite", calls->Write) &&
      Take(library, "waveOutUnprepareHeader", calls->UnprepareHeader) &&
      Take(library, "waveOutReset", calls->Reset) && Take(library, "waveOutClose", calls->Close)) {
    return calls;  // the DLL stays loaded for as long as the program runs
  }
  FreeLibrary(library);
  return nullptr;
}

}  // namespace

const TWinmmCalls* WinmmCalls() {
  static const std::unique_ptr<TWinmmCalls> calls = Load();
  return calls.get();
}
