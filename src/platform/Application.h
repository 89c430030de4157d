#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ProgramTitle.h"
#include "platform/Screen.h"

class TForm;
class TApplicationDriver;

// The running program: its title, its windows and its message loop.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  std::string Title;
  TForm* MainForm = nullptr;
  bool Terminated = false;

  // Creates a window; the first one becomes the main window. The application owns them all.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T();
    Adopt(reference);
  }

  // Takes a window made elsewhere, as CreateForm does one it makes.
  void AdoptForm(TForm* form) { Adopt(form); }

  // Shows the main window and runs the message loop until Terminate.
  void Run();
  // Handles the window messages that are waiting, then returns.
  void ProcessMessages();
  void Terminate();
  // Makes the call from the message loop once the events waiting now are handled, so that a
  // window shows before slower work; guarded as a handler is.
  void Post(std::function<void()> call);

 private:
  void Adopt(TForm* form);
  std::unique_ptr<TApplicationDriver> driver_;
  std::vector<TForm*> forms_;
};

extern TApplication* Application;

// Starts the form library for windows that no screen shows, on a screen of this size without
// panels: what a program that measures texts or takes pictures of windows (the checker) runs on,
// whatever screen the machine has, or none.
std::unique_ptr<TApplication> StartOffscreen(int& argc, char** argv, int width, int height);
