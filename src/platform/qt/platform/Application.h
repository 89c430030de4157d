#pragma once
#include <QApplication>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ProgramTitle.h"
#include "platform/Screen.h"

class TForm;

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
