#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/KeyPress.h"

enum TBorderStyle { bsSingle, bsSizeable };
enum TBorderIcon : int { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

class TFormDriver;

// A window. Its controls are placed in pixels of its client area, with no layouts; it owns them.
class TForm : public TPropertyOwner {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TProperty<std::string> Caption{this};
  TProperty<int> ClientWidth{this};
  TProperty<int> ClientHeight{this};
  // The outer size is taken as the client size: a frame's size is not known before the window
  // system shows it.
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

  // Writes the top left width x height pixels of the client area, as the window paints them, to
  // a PNG file, saved whole or not at all; also for a window never shown. Returns why it could
  // not, or "".
  std::string SavePicture(const std::string& path, int width, int height);

  // Scales every control's place and own font, the client size and the window's font by m / d.
  void ScaleBy(int m, int d);
  // How much ScaleBy has scaled the window in all, 1 at design.
  double ScaleFactor() const { return scale_; }
  // Scales the window down to a client area of at most this size.
  void FitWithin(int width, int height);

  // The client area as the window stands now: larger than ClientWidth x ClientHeight when it is
  // maximised, smaller where the desktop leaves less.
  bool Showing() const;
  int ShownClientWidth() const;
  int ShownClientHeight() const;

  // A screen reader meets the main window as a frame, the others as dialogs. The description
  // says what the window is for.
  TProperty<std::string> AccessibleDescription{this};

  void PropertyChanged() override;

  TFormDriver& Driver() const { return *driver_; }
  // What the back end reports of the player's doing.
  // The window is asked to close by any means: runs FormClose, false where it kept it open.
  bool CloseQuery();
  // A key that no control took: the quit key asks to close the main window; any other goes to
  // FormKeyDown, then Enter presses the default button and Esc the cancel button. Returns whether
  // it was used.
  bool KeyPressed(const TKeyPress& key);
  // The control that has the keyboard focus, or none.
  TControl* FocusedControl() const;
  // Where Tab (Shift+Tab backwards) takes the focus from the control that has it: the next
  // control in creation order that takes the focus now, round the end; null when none does.
  TControl* NextTabStop(bool backwards) const;
  // Moves the focus there.
  void TabTo(bool backwards);
  // The client area changed its size, or the window was shown.
  void Resized();
  // Files or folders were dropped on the window (paths in UTF-8).
  void Dropped(const std::vector<std::string>& paths);

  // Takes files and folders dropped on the window where set.
  std::function<void(const std::vector<std::string>&)> OnDropFiles;

 protected:
  // Runs before the window closes by any means; Abort() keeps it open.
  virtual void FormClose() {}
  // A key that no control took. Returns whether the window used it; otherwise Enter presses the
  // window's default button and Esc its cancel button.
  virtual bool FormKeyDown(const TKeyPress&) { return false; }
  // The window's client area changed its size (ShownClientWidth, ShownClientHeight), or the
  // window was shown.
  virtual void FormResize() {}

 private:
  std::unique_ptr<TFormDriver> driver_;
  double scale_ = 1;
};
