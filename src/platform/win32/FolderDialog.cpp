// The system's dialogs for choosing a folder, a file to open or where to save one (the
// Vista-and-later file dialogs),
// and its clipboard.
#include "platform/Dialogs.h"
#include "platform/win32/WinApi.h"

#include <objbase.h>
#include <shobjidl.h>

#include <string>
#include <vector>

namespace {

// Releases a COM interface when it goes.
template <class T>
struct TReleased {
  T* Pointer = nullptr;
  ~TReleased() {
    if (Pointer) Pointer->Release();
  }
};

enum class TChoice { Folder, FileToOpen, FileToSave };

// Shows the dialog for the choice, offering the kinds of file (and, to save, the name); the path
// chosen, or "".
std::string ShowFileDialog(TChoice choice, const std::string& title, const std::string& start,
                           const std::string& name, const std::vector<TFileKind>& kinds) {
  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::string chosen;
  {
    TReleased<IFileDialog> dialog;
    const bool saving = choice == TChoice::FileToSave;
    if (SUCCEEDED(CoCreateInstance(saving ? CLSID_FileSaveDialog : CLSID_FileOpenDialog, nullptr,
                                   CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog.Pointer)))) {
      DWORD options = 0;
      dialog.Pointer->GetOptions(&options);
      options |= FOS_FORCEFILESYSTEM;
      if (choice == TChoice::Folder) options |= FOS_PICKFOLDERS;
      if (choice == TChoice::FileToOpen) options |= FOS_FILEMUSTEXIST;
      if (saving) options |= FOS_OVERWRITEPROMPT;
      dialog.Pointer->SetOptions(options);
      dialog.Pointer->SetTitle(Wide(title).c_str());
      if (!name.empty()) dialog.Pointer->SetFileName(Wide(name).c_str());
      // The dialog keeps pointers to the names and patterns until it is shown.
      std::vector<std::wstring> texts;
      for (const TFileKind& kind : kinds) {
        std::string patterns = kind.Patterns;
        for (char& c : patterns) c = c == ' ' ? ';' : c;
        texts.push_back(Wide(kind.Name));
        texts.push_back(Wide(patterns));
      }
      std::vector<COMDLG_FILTERSPEC> types;
      for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
        types.push_back({texts[i].c_str(), texts[i + 1].c_str()});
      }
      if (!types.empty())
        dialog.Pointer->SetFileTypes(static_cast<UINT>(types.size()), types.data());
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

}  // namespace

std::string ClipboardText() {
  std::string text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(data));
    if (wide) {
      // At most the memory's own size: the text need not end in a NUL.
      const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
      std::size_t length = 0;
      while (length < most && wide[length] != L'\0') ++length;
      text = Utf8(std::wstring(wide, length));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

std::string ChooseFolderDialog(const std::string& title, const std::string& start) {
  return ShowFileDialog(TChoice::Folder, title, start, {}, {});
}

std::string ChooseFileDialog(const std::string& title, const std::string& start,
                             const std::vector<TFileKind>& kinds) {
  return ShowFileDialog(TChoice::FileToOpen, title, start, {}, kinds);
}

std::string ChooseSaveFileDialog(const std::string& title, const std::string& start,
                                 const std::string& name, const std::vector<TFileKind>& kinds) {
  return ShowFileDialog(TChoice::FileToSave, title, start, name, kinds);
}
