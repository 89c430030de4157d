#pragma once
#include <cstdint>
#include <string>

#include "platform/Driver.h"
#include "platform/win32/WinApi.h"

class TControl;
class TForm;
class TWinForm;

// A control's driver on Windows. Labels, shapes and the image are painted by their form, in
// creation order, so that later ones lie on top and transparent ones show what is beneath;
// buttons, fields and lists are child windows of the system's own, always on top.
class TWinControl : public TControlDriver {
 public:
  explicit TWinControl(TControl& control) : control_(control) {}

  TControl& Control() const { return control_; }
  // The child window that stands for the control (a button, a label's screen reader stand-in).
  virtual HWND Window() const { return nullptr; }
  // Whether that window shows the control and takes its mouse presses itself (a button, a
  // field), so that the form paints nothing there.
  virtual bool ShowsItself() const { return false; }
  // Paints the control with its top-left corner at the origin, clipped to its size.
  virtual void Paint(HDC /*dc*/) {}
  // The control's window told its form of a change (WM_COMMAND's notification code).
  virtual void Notified(WORD /*code*/) {}
  // Whether its window takes every key now but Tab, the window's own too (a dropped list, where
  // Enter chooses and Esc closes it).
  virtual bool TakesAllKeys() const { return false; }

  // Repaints the place the control left and the place it takes.
  void Sync() override;
  void Repaint() override;
  void SetFocus() override;
  bool Focused() const override;

 protected:
  TWinForm& Form() const;

 private:
  TControl& control_;
  // Where the control was last painted, so that a move repaints the place it left.
  RECT painted_{0, 0, 0, 0};
};

// A form's driver on Windows: a top-level window of the program's own class.
class TWinForm : public TFormDriver {
 public:
  explicit TWinForm(TForm& form);
  ~TWinForm() override;
  TWinForm(const TWinForm&) = delete;
  TWinForm& operator=(const TWinForm&) = delete;

  void Sync() override;
  void Show() override;
  void Hide() override;
  void Repaint() override;
  void RunModal() override;
  void Close() override;
  void UseProgramIcon() override;
  bool Showing() const override;
  int ShownClientWidth() const override;
  int ShownClientHeight() const override;
  void FocusItself() override { FocusControl(nullptr); }

  TForm& Form() const { return form_; }
  HWND Handle() const { return handle_; }
  // Whether the controls' windows follow their properties at once. Until the form is first
  // shown they catch up only then: each call is a round trip to the window system, and Wine
  // made the main window's creation take a second.
  bool Live() const { return live_; }
  // Whether the whole window is to be painted anyway, so that no control's place need be.
  bool PaintingWhole() const { return paintingWhole_ || !IsWindowVisible(handle_); }
  void AttachHandle(HWND window) { handle_ = window; }
  // The driver of the form whose window this is, or nullptr.
  static TWinForm* FromHandle(HWND window);
  // Paints the corner of the client area of this size into the device context as the screen
  // would show it, the system's buttons included, also while the window is hidden.
  void PaintInto(HDC target, int width, int height);
  // Paints the control's place now, with what lies beneath it and on top of it.
  void RepaintArea(const TControl& control);
  // Takes a key or mouse press meant for this window before the system does; true when used.
  bool PreTranslate(const MSG& message);
  // Whether a held key's repeats go on to this child window: a field's or a list's, where a held
  // Backspace or arrow goes on. The window's own keys never take repeats.
  bool TakesHeldKeys(HWND window) const;
  // The control that has the keyboard focus, or nullptr where the window itself has it.
  TControl* ControlWithFocus() const;
  // The control whose child window this is.
  TControl* ControlOf(HWND window) const;
  void FocusControl(TControl* control);
  // Where a mouse press at this place of the client area lands.
  TControl* ControlAt(int x, int y) const;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void Place();
  // Gives the window the frame and client size of the form's properties.
  void ApplyFrame() const;
  // Takes files dropped from the file manager where the form has a use for them.
  void AcceptDrops();
  void TakeDrop(WPARAM drop);
  // Brings the controls' windows in line with their properties, from now on at once.
  void GoLive();
  void Paint();
  // Paints the background and the windowless controls of that part of the client area.
  void PaintArea(HDC target, const RECT& area);
  // Prints a child window that shows itself at its place in the client area.
  void PrintChild(HDC target, HWND child) const;
  bool KeyDown(unsigned virtualKey, LPARAM lParam);
  void CloseAsked();
  DWORD Style() const;

  TForm& form_;
  HWND handle_ = nullptr;
  // What Sync last gave the window: its caption, and its client size for this style.
  struct TSize {
    int Width = -1, Height = -1;
    DWORD Style = 0;
    bool operator==(const TSize& other) const {
      return Width == other.Width && Height == other.Height && Style == other.Style;
    }
  };
  std::wstring syncedCaption_;
  mutable TSize syncedClient_;
  TControl* focused_ = nullptr;  // where the window itself has the focus: a windowless control
  HWND lastFocus_ = nullptr;     // a button that had the focus when the window went inactive
  bool modal_ = false;
  bool modalEnded_ = false;
  bool live_ = false;
  bool acceptingDrops_ = false;
  bool paintingWhole_ = false;
};

TWinForm& WinFormOf(const TForm& form);
TWinControl& WinControlOf(const TControl& control);
// The window of a form, and the child window that stands for a control (nullptr where none).
HWND WindowOf(const TForm* form);
HWND WindowOf(const TControl* control);
