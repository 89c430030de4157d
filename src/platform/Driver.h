#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Dialogs.h"
#include "platform/InkBox.h"

class TApplication;
class TButton;
class TComboBox;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TListBox;
class TShape;

// The window system's side of a control: its widget or window, which shows the control and
// brings the player's presses to it. Each back end supplies one kind for each kind of control.
class TControlDriver {
 public:
  virtual ~TControlDriver() = default;

  // Brings the look in line with the control's properties.
  virtual void Sync() = 0;
  // Paints at once, also when the main thread sleeps afterwards.
  virtual void Repaint() = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;

  // A label's: the size its caption takes on one line, "&" marks left out.
  struct TExtent {
    int Width = 0, Height = 0;
  };
  virtual TExtent CaptionExtent() const { return {}; }
  // A label's: see TLabel::InkBounds.
  virtual TInkBox InkBounds(const std::string& /*caption*/) const { return {}; }
  // A label's: whether its font has a letter for the character.
  virtual bool CanShow(char32_t /*character*/) const { return true; }
  // A label's: the family its font resolves to on this system ("Liberation Sans" for "Arial").
  virtual std::string FontFamily() const { return {}; }
  // An image's: one of the pictures built into the program.
  virtual void LoadPicture(const std::string& /*name*/) {}
};

// The window system's side of a window.
class TFormDriver {
 public:
  virtual ~TFormDriver() = default;

  // Brings the window in line with the form's properties: caption, frame, size, description.
  virtual void Sync() = 0;
  // Shows the window, fitted into the screen's free area and placed the first time.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Repaint() = 0;
  // Shows the window over all others and returns when it is closed.
  virtual void RunModal() = 0;
  // Asks the window to close, as its close box does.
  virtual void Close() = 0;
  virtual void UseProgramIcon() = 0;
  virtual bool Showing() const = 0;
  virtual int ShownClientWidth() const = 0;
  virtual int ShownClientHeight() const = 0;
  // The window itself takes the keyboard focus, so that no control has it.
  virtual void FocusItself() = 0;
};

// The program's side of the window system: its message loop.
class TApplicationDriver {
 public:
  virtual ~TApplicationDriver() = default;
  // Runs the message loop until Quit.
  virtual void Run() = 0;
  // Handles the window messages that are waiting, then returns.
  virtual void ProcessMessages() = 0;
  virtual void Quit() = 0;
  // Has the message loop make the call once the events waiting now are handled. A back end
  // without a way to wait calls it at once.
  virtual void Post(std::function<void()> call) { call(); }
};

// Shows the system's modal message box: the title, the message, the type's icon, the buttons of
// TMsgDlgButton with the first the default; returns the TModalResult of the button pressed.
int RunMessageBox(const std::string& title, const std::string& message, TMsgDlgType type,
                  int buttons);

// For a program that shows no window (the checker): readies the back end, before the
// application connects, to make windows that no screen shows, and to keep its own chatter off the
// program's output. `program` is the program file's path.
void PrepareOffscreen(const std::string& program);

// Writes the top left width x height pixels of the window's client area, painted as the window
// paints them (also where it was never shown), to a PNG file saved whole or not at all; returns
// why it could not, or "". Each back end has it in a file of its own, so that only a program that
// takes pictures links the system's image encoder.
std::string SaveFormPicture(TForm& form, const std::string& path, int width, int height);

// Made by the back end the program is built with.
std::unique_ptr<TFormDriver> MakeDriver(TForm& form);
std::unique_ptr<TControlDriver> MakeDriver(TLabel& label);
std::unique_ptr<TControlDriver> MakeDriver(TButton& button);
std::unique_ptr<TControlDriver> MakeDriver(TShape& shape);
std::unique_ptr<TControlDriver> MakeDriver(TImage& image);
std::unique_ptr<TControlDriver> MakeDriver(TEdit& edit);
std::unique_ptr<TControlDriver> MakeDriver(TListBox& list);
std::unique_ptr<TControlDriver> MakeDriver(TComboBox& combo);
// Connects to the window system, sets the application's title and fills in the screen.
std::unique_ptr<TApplicationDriver> MakeDriver(TApplication& application, int& argc, char** argv);
