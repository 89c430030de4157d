#pragma once
#include <string>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// Buttons of a message dialog, combined with |.
enum TMsgDlgButton : int { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A modal message box centred on the screen, titled after its type ("Confirm" for a
// confirmation), with the type's icon. The first button is the default; Esc and the close box
// answer No or Cancel. Returns the button pressed.
int MessageDlg(const std::string& message, TMsgDlgType type, int buttons, int helpContext);

// The title of a message dialog of this type ("Confirm" for a confirmation).
const char* MessageDlgTitle(TMsgDlgType type);

// The message as the error box shows it: a full stop is added where its last byte sorts after
// the full stop's: after a letter (Latin or Cyrillic), a digit, and also "?", ":" or ">" ("Why?"
// shows as "Why?."); after a full stop, "!", ")" or a space none is added.
std::string ErrorBoxText(const std::string& message);

// The box an exception ends in: stop icon, OK, the application's title as caption.
void ShowErrorBox(const std::string& message);

// The system's dialog for choosing a folder, opened at `start`; the folder chosen, or an empty
// string where the user cancelled.
std::string ChooseFolderDialog(const std::string& title, const std::string& start);

// A kind of file an Open dialog offers: its name and its patterns, blank-separated ("*.csv *.txt").
struct TFileKind {
  std::string Name;
  std::string Patterns;
};

// The system's dialog for choosing a file to open, at the folder `start`, offering the kinds in
// order; the file chosen, or an empty string where the user cancelled.
std::string ChooseFileDialog(const std::string& title, const std::string& start,
                             const std::vector<TFileKind>& kinds);

// The text on the system's clipboard, UTF-8; empty where there is none.
std::string ClipboardText();

// The system's dialog for choosing where to save a file, offering `name` in the folder `start`;
// the path chosen, or an empty string where the user cancelled. Asks before replacing a file.
std::string ChooseSaveFileDialog(const std::string& title, const std::string& start,
                                 const std::string& name, const std::vector<TFileKind>& kinds);
