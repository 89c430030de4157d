#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"

enum TBorderStyle { bsSingle, bsSizeable };
enum TBorderIcon : int { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

struct HWND__;
struct tagMSG;

// A window. Its controls are placed in pixels of its client area, with no layouts.
class TForm : public TPropertyOwner {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TProperty<std::string> Caption{this};
  TProperty<int> ClientWidth{this};
  TProperty<int> ClientHeight{this};
  // The outer size is taken as the client size, as on every platform the game runs on.
  int Width() const { return ClientWidth; }
  int Height() const { return ClientHeight; }
  void SetWidth(int width) { ClientWidth = width; }
  void SetHeight(int height) { ClientHeight = height; }
  // Set when the window has been adapted to the screen's pixels per inch.
  bool Scaled = false;
  TProperty<TColor> Color{this, clBackground};
  TFont Font{this};
  TProperty<TBorderStyle> BorderStyle{this, bsSizeable};
  TProperty<int> BorderIcons{this, biSystemMenu | biMinimize | biMaximize};
  TPosition Position = poDesigned;
  TWindowState WindowState = wsNormal;

  // In creation order, which is also the painting order.
  std::vector<TControl*> Controls;

  void Show();
  void Hide();
  void Repaint();  // the whole window, at once
  // Shows the window over all others and returns when it is closed.
  int ShowModal();
  // Asks to close: FormClose may keep the window open by Abort().
  void Close();
  int ModalResult = mrNone;

  // The window shows the program's icon in its title bar and the task bar.
  void UseProgramIcon();

  // Scales every control's place and own font, the client size and the window's font by m / d.
  void ScaleBy(int m, int d);
  // How much ScaleBy has scaled the window in all, 1 at design.
  double ScaleFactor() const { return scale_; }

  // The client area as the window stands now.
  bool Showing() const;
  int ShownClientWidth() const;
  int ShownClientHeight() const;

  // A screen reader meets the main window as a frame, the others as dialogs. The description
  // says what the window is for.
  TProperty<std::string> AccessibleDescription{this};

  void PropertyChanged() override;

  HWND__* Handle() const { return handle_; }
  // Whether the controls' windows follow their properties at once. Until the form is first
  // shown they catch up only then: each call is a round trip to the window system, and Wine
  // made the main window's creation take a second.
  bool Live() const { return live_; }
  void AttachHandle(HWND__* window) { handle_ = window; }
  // The form whose window this is, or nullptr.
  static TForm* FromHandle(HWND__* window);
  // Paints the corner of the client area of this size into the device context as the screen
  // would show it, the system's buttons included, also while the window is hidden.
  void PaintInto(struct HDC__* target, int width, int height);
  // Paints the control's place now, with what lies beneath it and on top of it.
  void RepaintArea(const TControl& control);
  // Takes a key or mouse press meant for this window before the system does; true when used.
  bool PreTranslate(const tagMSG& message);
  // The control that has the keyboard focus, or nullptr where the window itself has it.
  TControl* ControlWithFocus() const;
  // The control whose child window this is.
  TControl* ControlOf(HWND__* window) const;
  void FocusControl(TControl* control);
  // Where a mouse press at this place of the client area lands.
  TControl* ControlAt(int x, int y) const;
  std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 protected:
  // Runs before the window closes by any means; Abort() keeps it open.
  virtual void FormClose() {}
  // A key that no control took. Returns whether the window used it; otherwise Enter presses the
  // window's default button and Esc its cancel button.
  virtual bool FormKeyDown(const TKeyPress&) { return false; }
  // The window's client area changed its size, or the window was shown.
  virtual void FormResize() {}

 private:
  void Place();
  // Brings the controls' windows in line with their properties, from now on at once.
  void GoLive();
  // Scales the window down to a client area of at most this size.
  void FitWithin(int width, int height);
  void Paint();
  // Paints the background and the windowless controls of that part of the client area.
  void PaintArea(struct HDC__* target, const struct tagRECT& area);
  bool KeyDown(unsigned virtualKey, std::intptr_t lParam);
  // Moves the focus to the next (or previous) control that takes it, in creation order.
  void TabTo(bool backwards);
  void CloseAsked();
  unsigned long Style() const;

  HWND__* handle_ = nullptr;
  TControl* focused_ = nullptr;  // where the window itself has the focus: a windowless control
  HWND__* lastFocus_ = nullptr;  // a button that had the focus when the window went inactive
  bool modal_ = false;
  bool modalEnded_ = false;
  bool live_ = false;
  double scale_ = 1;
};
