#pragma once
// What the game's tests do to its windows, as a player does, the same on every back end: each
// back end's test support defines these (tests/widgets/QtPlayer.cpp, tests/windows/platform/
// WinPlayer.cpp).
#include <functional>
#include <memory>
#include <string>

#include "platform/Colors.h"

class TControl;
class TForm;

enum class TMouseButton { Left, Right };

// A press of a mouse button on the middle of the control, and its release. Returns when the
// window has handled them, also when they opened a modal window meanwhile.
void Click(TControl* control, TMouseButton button = TMouseButton::Left);
// A click and a press of Space on the control, left waiting for the window, as the presses of a
// player come in while the program is busy.
void QueuePresses(TControl* control);
// A request to close the window, left waiting for it, as the window manager sends it.
void QueueCloseRequest(TForm* form);
// Serves the window system for about this long.
void Pump(int milliseconds);
// A key pressed and let go in the window, as the keyboard sends it: a digit or a Latin letter
// ('1', 'B') by its place, '\r' for Enter, '\x1b' for Esc.
void PressKey(TForm* form, char key);
// Gives the field the focus and enters the text at its caret as a keyboard's input method does
// (Cyrillic too).
void TypeText(TControl* field, const std::string& utf8);
// Gives the field the focus, selects all its text and enters this text in its place.
void ReplaceText(TControl* field, const std::string& utf8);
// Puts the text on the clipboard and pastes it into the field with the system's paste key.
void PasteText(TControl* field, const std::string& utf8);
// Chooses the item of a list or a drop-down list as a user does, by its keys or the mouse.
void ChooseItem(TControl* list, int index);
// Presses Ctrl and a letter key ('S') in the window, where its focus is.
void PressCommand(TForm* form, char letter);
// Presses Tab (Shift+Tab where `backwards`) in the window.
void PressTab(TForm* form, bool backwards = false);
// Asks the window to close as its close box does; returns whether it closed.
bool CloseByItsBox(TForm* form);
// The colour the window shows at this place of its client area.
TColor PixelAt(TForm* form, int x, int y);
// Serves the window system until the window shows on the screen; false if it did not in 5 s.
bool WaitUntilShown(TForm* form);

// A modal window as a step of a script meets it: one of the program's forms, or a message box.
struct TModal {
  void* Window = nullptr;  // the back end's own: a QWidget*, an HWND
  bool Box = false;        // a message box, not one of the forms
  std::string Title;       // a message box's caption and message
  std::string Text;
};
bool IsMessageBox(const TModal& modal);
// Whether the modal window is this form's.
std::function<bool(const TModal&)> IsForm(TForm* form);
// Presses the message box's button of this caption ("&Yes", "&No", "OK").
void PressBoxButton(const TModal& box, const char* caption);
// Presses Esc in the modal window.
void PressEscape(const TModal& modal);

// Acts on modal windows as they open: each step waits until the modal window that is open
// matches, then acts on it from inside that window's own loop. Steps run in order; a step left
// when the script goes fails the test.
class TModalScript {
 public:
  using Match = std::function<bool(const TModal&)>;
  using Act = std::function<void(const TModal&)>;
  TModalScript();
  ~TModalScript();
  TModalScript(const TModalScript&) = delete;
  TModalScript& operator=(const TModalScript&) = delete;
  TModalScript& Then(Match match, Act act);
  // Acts on every modal window that matches, once each, whenever it opens while the script
  // lives; none need open.
  TModalScript& Every(Match match, Act act);

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
