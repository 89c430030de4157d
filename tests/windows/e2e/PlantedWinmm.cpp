// A winmm.dll such as a downloaded set pack could carry: whichever program loads it leaves a file
// "planted-dll-ran" beside it. It offers the one call that planted_dll_control imports.
#include <windows.h>

#include <string>

extern "C" __declspec(dllexport) UINT WINAPI waveOutGetNumDevs() {
  return 0;
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID /*reserved*/) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size())));
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"planted-dll-ran";
  const HANDLE marker =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  return TRUE;
}
