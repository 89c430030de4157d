#include "platform/win32/WinForm.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/ItemList.h"
#include "platform/Label.h"
#include "platform/ModalEnd.h"
#include "platform/win32/Keyboard.h"

#include <shellapi.h>
#include <windowsx.h>

namespace {

const wchar_t kFormClass[] = L"SotnelovForm";
constexpr UINT kPressLabel = WM_APP + 1;

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* form = static_cast<TWinForm*>(creation->lpCreateParams);
    // Messages come before CreateWindowEx returns the handle.
    form->AttachHandle(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  if (TWinForm* form = TWinForm::FromHandle(window)) {
    return form->HandleMessage(message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

ATOM FormClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = FormProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    // Every window of the program shows its icon, the chooser and the poll too.
    type.hIcon = LoadIconW(type.hInstance, MAKEINTRESOURCEW(1));
    type.lpszClassName = kFormClass;
    return RegisterClassExW(&type);
  }();
  return atom;
}

HBRUSH BrushFor(TColor color) {
  static HBRUSH brush = nullptr;
  static COLORREF painted = 0;
  const COLORREF wanted = ToColorRef(color);
  if (!brush || painted != wanted) {
    if (brush) DeleteObject(brush);
    brush = CreateSolidBrush(wanted);
    painted = wanted;
  }
  return brush;
}

// The frame around a client area for these styles.
RECT FrameAround(DWORD style, DWORD extendedStyle) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  return frame;
}

}  // namespace

TWinForm::TWinForm(TForm& form) : form_(form) {
  TForm* main = Application ? Application->MainForm : nullptr;
  // A dialog belongs to the main window: it stands over it and has no task bar button of its own.
  handle_ =
      CreateWindowExW(0, MAKEINTATOM(FormClass()), L"", Style(), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                      main ? WindowOf(main) : nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TWinForm::~TWinForm() {
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

TWinForm* TWinForm::FromHandle(HWND window) {
  if (!window || GetClassLongPtrW(window, GCW_ATOM) != FormClass()) return nullptr;
  return reinterpret_cast<TWinForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TWinForm& WinFormOf(const TForm& form) {
  return static_cast<TWinForm&>(form.Driver());
}

TWinControl& WinControlOf(const TControl& control) {
  return static_cast<TWinControl&>(control.Driver());
}

HWND WindowOf(const TForm* form) {
  return WinFormOf(*form).Handle();
}

HWND WindowOf(const TControl* control) {
  return WinControlOf(*control).Window();
}

std::unique_ptr<TFormDriver> MakeDriver(TForm& form) {
  return std::make_unique<TWinForm>(form);
}

DWORD TWinForm::Style() const {
  // Not WS_CLIPCHILDREN: the labels' stand-ins lie over the labels the form paints. The buttons
  // are left out of the painting by hand.
  DWORD style = WS_CAPTION;
  if (form_.BorderIcons & biSystemMenu) style |= WS_SYSMENU;
  if (form_.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
  if (form_.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  if (form_.BorderStyle == bsSizeable) style |= WS_THICKFRAME;
  return style;
}

void TWinForm::Sync() {
  if (!handle_) return;
  // Only what changed goes to the window system: a form's properties are set one by one while it
  // is made, and each frame measure reads the system's metrics anew.
  const std::wstring caption = Wide(form_.Caption);
  if (caption != syncedCaption_) {
    SetWindowTextW(handle_, caption.c_str());
    syncedCaption_ = caption;
  }
  // A hidden window takes its frame and size when it shows or is measured: each change of a
  // top-level window's size is a round trip to the X server under Wine.
  if (IsWindowVisible(handle_)) {
    ApplyFrame();
    InvalidateRect(handle_, nullptr, FALSE);
  }
  AcceptDrops();
}

void TWinForm::AcceptDrops() {
  const bool wanted = static_cast<bool>(form_.OnDropFiles);
  if (wanted == acceptingDrops_) return;
  DragAcceptFiles(handle_, wanted);
  acceptingDrops_ = wanted;
}

void TWinForm::TakeDrop(WPARAM given) {
  auto drop = reinterpret_cast<HDROP>(given);
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    if (DragQueryFileW(drop, i, path.data(), length + 1) != length) continue;
    path.resize(length);
    paths.push_back(Utf8(path));
  }
  DragFinish(drop);
  form_.Dropped(paths);
}

void TWinForm::ApplyFrame() const {
  // Only the frame's bits are the form's; the system keeps others of its own (WS_CLIPSIBLINGS),
  // and a frame changed for nothing would be measured anew.
  constexpr DWORD kFrameBits =
      WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
  const DWORD current = static_cast<DWORD>(GetWindowLongW(handle_, GWL_STYLE));
  const DWORD style = (current & ~kFrameBits) | Style();
  if (current != style) {
    SetWindowLongW(handle_, GWL_STYLE, static_cast<LONG>(style));
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const TSize client{form_.ClientWidth, form_.ClientHeight, Style()};
  if (!IsZoomed(handle_) && !(client == syncedClient_)) {
    const RECT frame = FrameAround(style, GetWindowLongW(handle_, GWL_EXSTYLE));
    const int width = client.Width + frame.right - frame.left;
    const int height = client.Height + frame.bottom - frame.top;
    RECT outer;
    GetWindowRect(handle_, &outer);
    if (outer.right - outer.left != width || outer.bottom - outer.top != height) {
      SetWindowPos(handle_, nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    syncedClient_ = client;
  }
}

void TWinForm::UseProgramIcon() {
  HINSTANCE program = GetModuleHandleW(nullptr);
  auto icon = [program](int size) {
    return reinterpret_cast<LPARAM>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size,
                                               LR_DEFAULTCOLOR | LR_SHARED));
  };
  SendMessageW(handle_, WM_SETICON, ICON_BIG, icon(GetSystemMetrics(SM_CXICON)));
  SendMessageW(handle_, WM_SETICON, ICON_SMALL, icon(GetSystemMetrics(SM_CXSMICON)));
}

void TWinForm::Place() {
  const RECT work{Screen->WorkAreaLeft, Screen->WorkAreaTop,
                  Screen->WorkAreaLeft + Screen->WorkAreaWidth,
                  Screen->WorkAreaTop + Screen->WorkAreaHeight};
  if (form_.WindowState == wsMaximized) return;
  // A window that is not maximised is made small enough for the work area, frame included.
  const RECT frame = FrameAround(Style(), GetWindowLongW(handle_, GWL_EXSTYLE));
  const int roomWidth = work.right - work.left - (frame.right - frame.left);
  const int roomHeight = work.bottom - work.top - (frame.bottom - frame.top);
  form_.FitWithin(roomWidth, roomHeight);
  if (form_.Position == poScreenCenter) {
    // The whole window, frame included, in the middle of the work area; its corner never above
    // or left of it, so that its title bar shows.
    const int left = (work.left + work.right - (form_.ClientWidth + frame.right - frame.left)) / 2;
    const int top = (work.top + work.bottom - (form_.ClientHeight + frame.bottom - frame.top)) / 2;
    SetWindowPos(handle_, nullptr, std::max<int>(left, work.left), std::max<int>(top, work.top), 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TWinForm::GoLive() {
  live_ = true;
  paintingWhole_ = true;
  for (TControl* control : form_.Controls) {
    // Handlers given after a control's last change count from now on (a label's stand-in).
    control->PropertyChanged();
    if (auto* button = dynamic_cast<TButton*>(control)) {
      SendMessageW(WindowOf(button), BM_SETSTYLE,
                   button->Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
  }
  paintingWhole_ = false;
  InvalidateRect(handle_, nullptr, FALSE);
}

void TWinForm::Show() {
  if (!IsWindowVisible(handle_)) Place();
  ApplyFrame();
  AcceptDrops();
  // Shown before its controls catch up, so that they take their places once: a maximised main
  // window lays its controls out anew for its size.
  ShowWindow(handle_, form_.WindowState == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
  GoLive();
  SetForegroundWindow(handle_);
  UpdateWindow(handle_);
  form_.Resized();
}

void TWinForm::Hide() {
  ShowWindow(handle_, SW_HIDE);
}

bool TWinForm::Showing() const {
  return IsWindowVisible(handle_);
}

int TWinForm::ShownClientWidth() const {
  ApplyFrame();
  RECT client;
  GetClientRect(handle_, &client);
  return client.right;
}

int TWinForm::ShownClientHeight() const {
  ApplyFrame();
  RECT client;
  GetClientRect(handle_, &client);
  return client.bottom;
}

void TWinForm::Repaint() {
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

void TWinForm::RepaintArea(const TControl& control) {
  const RECT place{control.Left, control.Top, control.Left + control.Width,
                   control.Top + control.Height};
  RedrawWindow(handle_, &place, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

void TWinForm::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(handle_, &paint);
  for (TControl* control : form_.Controls) {
    if (WinControlOf(*control).ShowsItself() && control->Visible) {
      ExcludeClipRect(screen, control->Left, control->Top, control->Left + control->Width,
                      control->Top + control->Height);
    }
  }
  PaintArea(screen, paint.rcPaint);
  EndPaint(handle_, &paint);
}

void TWinForm::PaintArea(HDC screen, const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width > 0 && height > 0) {
    // Drawn off screen and copied in one piece, so that no flash of the layers shows.
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, picture);
    SetWindowOrgEx(dc, area.left, area.top, nullptr);
    FillRect(dc, &area, BrushFor(form_.Color));
    for (TControl* control : form_.Controls) {
      if (!control->Visible || WinControlOf(*control).ShowsItself()) continue;
      const RECT place{control->Left, control->Top, control->Left + control->Width,
                       control->Top + control->Height};
      RECT common;
      if (!IntersectRect(&common, &place, &area)) continue;
      const int saved = SaveDC(dc);
      IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
      SetWindowOrgEx(dc, area.left - place.left, area.top - place.top, nullptr);
      WinControlOf(*control).Paint(dc);
      RestoreDC(dc, saved);
    }
    BitBlt(screen, area.left, area.top, width, height, dc, area.left, area.top, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
  }
}

void TWinForm::PaintInto(HDC target, int width, int height) {
  ApplyFrame();
  if (!live_) GoLive();
  PaintArea(target, RECT{0, 0, width, height});
  for (TControl* control : form_.Controls) {
    if (!control->Visible || !WinControlOf(*control).ShowsItself()) continue;
    const int saved = SaveDC(target);
    IntersectClipRect(target, control->Left, control->Top, control->Left + control->Width,
                      control->Top + control->Height);
    PrintChild(target, WindowOf(control));
    RestoreDC(target, saved);
  }
}

void TWinForm::PrintChild(HDC target, HWND child) const {
  // The system prints only a window's client area: its sunken edge is drawn here.
  RECT outer;
  GetWindowRect(child, &outer);
  MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT*>(&outer), 2);
  POINT client{0, 0};
  ClientToScreen(child, &client);
  ScreenToClient(handle_, &client);
  const int saved = SaveDC(target);
  SetViewportOrgEx(target, client.x, client.y, nullptr);
  SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target),
               PRF_CLIENT | PRF_ERASEBKGND);
  RestoreDC(target, saved);
  if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) {
    DrawEdge(target, &outer, EDGE_SUNKEN, BF_RECT);
  }
}

void TWinForm::RunModal() {
  HWND previous = GetActiveWindow();
  // The other windows take no input while this one waits for its answer.
  std::vector<HWND> disabled;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) {
        if (IsWindowVisible(window) && IsWindowEnabled(window)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&disabled));
  disabled.erase(std::remove(disabled.begin(), disabled.end(), handle_), disabled.end());
  for (HWND window : disabled) EnableWindow(window, FALSE);
  modal_ = true;
  modalEnded_ = false;
  Show();
  MSG message;
  while (!modalEnded_ && !(Application && Application->Terminated)) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      if (Application) Application->Terminate();
      break;
    }
    ::HandleMessage(message);
  }
  modal_ = false;
  ReleaseInputAfterModalLoop();
  // Enabled before this one hides, so that the system hands the activation back to them.
  for (HWND window : disabled) EnableWindow(window, TRUE);
  ShowWindow(handle_, SW_HIDE);
  if (previous && IsWindowVisible(previous)) SetActiveWindow(previous);
}

void TWinForm::Close() {
  CloseAsked();
}

void TWinForm::CloseAsked() {
  if (!form_.CloseQuery()) return;
  if (modal_) {
    if (!modalEnded_) {
      // Answered once; a second close before the loop returns does nothing.
      HoldInputUntilModalLoopEnds();
      modalEnded_ = true;
      PostMessageW(handle_, WM_NULL, 0, 0);  // wakes the modal loop
    }
    return;
  }
  ShowWindow(handle_, SW_HIDE);
  if (Application && Application->MainForm == &form_) Application->Terminate();
}

TControl* TWinForm::ControlAt(int x, int y) const {
  for (auto it = form_.Controls.rbegin(); it != form_.Controls.rend(); ++it) {
    TControl* control = *it;
    if (!control->Visible || WinControlOf(*control).ShowsItself()) continue;
    if (x >= control->Left && x < control->Left + control->Width && y >= control->Top &&
        y < control->Top + control->Height) {
      return control;
    }
  }
  return nullptr;
}

TControl* TWinForm::ControlOf(HWND window) const {
  if (!window) return nullptr;
  for (TControl* control : form_.Controls) {
    if (WinControlOf(*control).Window() == window) return control;
  }
  return nullptr;
}

TControl* TWinForm::ControlWithFocus() const {
  HWND focus = GetFocus();
  return focus == handle_ ? focused_ : ControlOf(focus);
}

void TWinForm::FocusControl(TControl* control) {
  TControl* before = ControlWithFocus();
  HWND window = control ? WinControlOf(*control).Window() : nullptr;
  focused_ = window ? nullptr : control;
  ::SetFocus(window ? window : handle_);
  if (before && before != control) before->Repaint();
  if (control) control->Repaint();
}

bool TWinForm::PreTranslate(const MSG& message) {
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    return KeyDown(static_cast<unsigned>(message.wParam), message.lParam);
  }
  return false;
}

bool TWinForm::TakesHeldKeys(HWND window) const {
  const TControl* control = ControlOf(window);
  return control && (control->TakesTyping() || dynamic_cast<const TItemList*>(control));
}

namespace {

// Undo, the clipboard's keys and select-all, which a field keeps for itself.
bool IsFieldCommand(unsigned letter) {
  return letter == 'Z' || letter == 'X' || letter == 'C' || letter == 'V' || letter == 'A';
}

}  // namespace

bool TWinForm::KeyDown(unsigned virtualKey, LPARAM lParam) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool extended = (lParam >> 24) & 1;
  const unsigned scanCode = extended ? 0 : (lParam >> 16) & 0xFF;
  TKeyPress key = ReadKey(virtualKey, scanCode, control, alt, shift);
  // The field's own command keys go to the field: by the letter its key shows or by its place.
  const TControl* focused = ControlWithFocus();
  if (key.Command && focused && focused->TakesTyping() &&
      (IsFieldCommand(virtualKey) || IsFieldCommand(static_cast<unsigned>(key.Command)))) {
    key.Command = 0;
  }
  // An open drop-down list's Enter and Esc are its own.
  if (focused && WinControlOf(*focused).TakesAllKeys() && !key.Tab) return false;
  // Alt+F4 and the system menu are the system's.
  if ((control || alt) && !key.Quit && !key.Command && !key.CommandArrow) return false;
  // Tab, Enter and Space on a focused button are the form's: the button's own Space never
  // reaches it, so that it is clicked once.
  return form_.KeyPressed(key);
}

LRESULT TWinForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(handle_, &client);
      PaintArea(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<std::intptr_t>(BrushFor(form_.Color));
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) form_.Resized();
      return 0;
    case WM_CLOSE:
      CloseAsked();
      return 0;
    case WM_COMMAND: {
      TControl* control = ControlOf(reinterpret_cast<HWND>(lParam));
      if (HIWORD(wParam) == BN_CLICKED) {
        if (auto* button = dynamic_cast<TButton*>(control)) button->Click();
        // A screen reader pressed a label: later, as a click arrives, so that its call does not
        // wait for the answer to a question the press may open.
        if (dynamic_cast<TLabel*>(control)) PostMessageW(handle_, kPressLabel, 0, lParam);
      } else if (control) {
        WinControlOf(*control).Notified(HIWORD(wParam));
      }
      return 0;
    }
    case kPressLabel:
      if (auto* label = dynamic_cast<TLabel*>(ControlOf(reinterpret_cast<HWND>(lParam)))) {
        label->Press();
      }
      return 0;
    case WM_DROPFILES:
      TakeDrop(wParam);
      return 0;
    case WM_DRAWITEM:
      return TRUE;  // the labels' stand-ins show nothing: the form paints the labels
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A click already on its way when a modal window disabled this one.
      if (!IsWindowEnabled(handle_)) return 0;
      if (TControl* control = ControlAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
        control->MouseDown();
      }
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == handle_) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(handle_, &at);
        const TControl* control = ControlAt(at.x, at.y);
        if (control && control->Cursor == crHandPoint) {
          SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // the hand
          return TRUE;
        }
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (focused_) focused_->Repaint();
      return 0;
    case WM_ACTIVATE:
      // The control that had the focus takes it again when the window comes back.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        lastFocus_ = focus && IsChild(handle_, focus) ? focus : nullptr;
      } else if (lastFocus_ && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_)) {
        ::SetFocus(lastFocus_);
      } else {
        FocusControl(focused_);
      }
      return 0;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}
