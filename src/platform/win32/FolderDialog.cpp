// The system's dialog for choosing a folder: the Vista-and-later file dialog in its folder mode.
#include "platform/Dialogs.h"
#include "platform/win32/WinApi.h"

#include <objbase.h>
#include <shobjidl.h>

namespace {

// Releases a COM interface when it goes.
template <class T>
struct TReleased {
  T* Pointer = nullptr;
  ~TReleased() {
    if (Pointer) Pointer->Release();
  }
};

}  // namespace

std::string ChooseFolderDialog(const std::string& title, const std::string& start) {
  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::string chosen;
  {
    TReleased<IFileOpenDialog> dialog;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&dialog.Pointer)))) {
      DWORD options = 0;
      dialog.Pointer->GetOptions(&options);
      dialog.Pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM);
      dialog.Pointer->SetTitle(Wide(title).c_str());
      TReleased<IShellItem> folder;
      if (!start.empty() && SUCCEEDED(SHCreateItemFromParsingName(Wide(start).c_str(), nullptr,
                                                                  IID_PPV_ARGS(&folder.Pointer)))) {
        dialog.Pointer->SetFolder(folder.Pointer);
      }
      TReleased<IShellItem> result;
      PWSTR path = nullptr;
      if (SUCCEEDED(dialog.Pointer->Show(GetActiveWindow())) &&
          SUCCEEDED(dialog.Pointer->GetResult(&result.Pointer)) &&
          SUCCEEDED(result.Pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        chosen = Utf8(path);
        CoTaskMemFree(path);
      }
    }
  }
  if (SUCCEEDED(started)) CoUninitialize();
  return chosen;
}
