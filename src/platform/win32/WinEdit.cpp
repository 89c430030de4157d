#include "platform/Edit.h"

#include <algorithm>

#include "platform/Form.h"
#include "platform/win32/NamedWindow.h"
#include "platform/win32/WinForm.h"

#include <commctrl.h>

namespace {

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The clipboard's text put in place of the selection, its line breaks made blanks: a field
// of one line would otherwise keep only the text's first line.
void PasteOneLine(HWND field) {
  if ((GetWindowLongW(field, GWL_STYLE) & ES_READONLY) ||
      !IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(field)) {
    return;
  }
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Up to its end mark, never past its memory.
      const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
      text.assign(chars, std::find(chars, chars + room, L'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  const std::wstring line = Wide(OneLine(Utf8(text)));
  SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

// What the field types differently from the system's: no line break or tab ever goes in,
// Ctrl+A selects all also where the text wraps, a paste is one line.
LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                           DWORD_PTR /*data*/) {
  switch (message) {
    case WM_CHAR:
      if (wParam == L'\r' || wParam == L'\n' || wParam == L'\t') return 0;
      if (wParam == 1) {  // Ctrl+A
        SendMessageW(window, EM_SETSEL, 0, -1);
        return 0;
      }
      break;
    case WM_PASTE:
      PasteOneLine(window);
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, FieldProc, 0);
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// A text field: the system's EDIT, a child window of its form's.
class TWinEdit : public TWinControl {
 public:
  explicit TWinEdit(TEdit& edit);
  HWND Window() const override { return window_.Handle(); }
  bool ShowsItself() const override { return true; }
  void Sync() override;
  void Notified(WORD code) override;

 private:
  // Gives the field the control's text where it shows another: never while the user types, so
  // that the caret stays. A text of the program's shows from its start, as the system sets a
  // text; one the field put right keeps its caret.
  void ShowText(bool keepCaret);

  TEdit& edit_;
  TNamedWindow window_;
  bool readOnly_;
  bool settingText_ = false;
};

TWinEdit::TWinEdit(TEdit& edit) : TWinControl(edit), edit_(edit), readOnly_(edit.ReadOnly) {
  // Whether the text wraps is fixed when the system's field is made: a field whose WordWrap
  // changes gets another driver.
  DWORD style = edit.WordWrap ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
  if (readOnly_) style |= ES_READONLY;
  window_.Create(edit, L"EDIT", style, WS_EX_CLIENTEDGE);
  SetWindowSubclass(window_.Handle(), FieldProc, 0, 0);
}

void TWinEdit::Sync() {
  if (!Form().Live()) return;
  HWND window = window_.Handle();
  if (edit_.ReadOnly != readOnly_) {
    readOnly_ = edit_.ReadOnly;
    SendMessageW(window, EM_SETREADONLY, readOnly_, 0);
  }
  window_.Show(edit_,
               RECT{edit_.Left, edit_.Top, edit_.Left + edit_.Width, edit_.Top + edit_.Height});
  ShowText(false);
}

void TWinEdit::ShowText(bool keepCaret) {
  HWND window = window_.Handle();
  const std::wstring wanted = Wide(edit_.Text);
  if (TextOf(window) == wanted) return;
  DWORD start = 0, end = 0;
  if (keepCaret) {
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  }
  settingText_ = true;
  SetWindowTextW(window, wanted.c_str());
  settingText_ = false;
  if (!keepCaret) return;
  const auto length = static_cast<DWORD>(wanted.size());
  SendMessageW(window, EM_SETSEL, std::min(start, length), std::min(end, length));
}

void TWinEdit::Notified(WORD code) {
  if (code != EN_CHANGE || settingText_) return;
  const std::string typed = Utf8(TextOf(window_.Handle()));
  // A break that came in all the same (a message from another program) is taken out again; the
  // text the program has stays as it is.
  if (OneLine(typed) == edit_.Text.Get()) {
    ShowText(true);
    return;
  }
  // Sets Text, which brings the field in line, then tells the program.
  edit_.Typed(typed);
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TEdit& edit) {
  return std::make_unique<TWinEdit>(edit);
}
