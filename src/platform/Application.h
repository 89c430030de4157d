#pragma once
#include <QApplication>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class TForm;

// The title a program file's name gives: the name without its folder, up to its first full
// stop, with the first letter in upper case and the others in lower case ("sotnelov" gives
// "Sotnelov").
std::string TitleFromProgramPath(const std::string& path);

// The running program: its title, its windows and its message loop.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  std::string Title;
  TForm* MainForm = nullptr;
  bool Terminated = false;

  // Creates a window; the first one becomes the main window. The application owns them all.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T();
    Adopt(reference);
  }

  // Shows the main window and runs the message loop until Terminate.
  void Run();
  // Handles the window messages that are waiting, then returns.
  void ProcessMessages();
  void Terminate();

 private:
  void Adopt(TForm* form);
  // Loads the system's font configuration on a thread of its own while Qt connects to the
  // display: every caption needs it, and it is the largest single part of the start-up.
  struct TFontWarmUp {
    TFontWarmUp();
    void Join();
    std::thread Thread;
  } fontWarmUp_;  // before app_, so that it starts first
  QApplication app_;
  std::vector<TForm*> forms_;
};

extern TApplication* Application;

// The primary screen as the program sees it. The work area is the part of it that the desktop's
// panels leave free, in the screen's coordinates.
struct TScreen {
  int Width = 0;
  int Height = 0;
  int PixelsPerInch = 96;
  int WorkAreaLeft = 0;
  int WorkAreaTop = 0;
  int WorkAreaWidth = 0;
  int WorkAreaHeight = 0;

  // A screen of this size without panels: what the checker and the tests play on.
  void Assume(int width, int height) {
    Width = WorkAreaWidth = width;
    Height = WorkAreaHeight = height;
    WorkAreaLeft = WorkAreaTop = 0;
  }
};
extern TScreen* Screen;
