/*
 * Ties the program's windows to the back end's message loop: windows are adopted first, then Run
 * shows the main one and loops until Terminate.
 */
#include "platform/Application.h"

#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/Guard.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
TScreen TheScreen;
}

TApplication::TApplication(int& argc, char** argv) {
  // Set before the driver is made, because making it fills in the screen.
  Screen = &TheScreen;
  driver_ = MakeDriver(*this, argc, argv);
  Application = this;
}

TApplication::~TApplication() {
  // Newest window first, while the driver they were shown through still exists.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  driver_.reset();
  Application = nullptr;
}

void TApplication::Adopt(TForm* form) {
  forms_.push_back(form);
  if (!MainForm) MainForm = form;
}

void TApplication::Run() {
  if (Terminated || !MainForm) return;
  MainForm->Show();
  driver_->Run();
}

void TApplication::ProcessMessages() {
  driver_->ProcessMessages();
}

void TApplication::Post(std::function<void()> call) {
  driver_->Post([call = std::move(call)] { RunGuarded(call); });
}

void TApplication::Terminate() {
  if (!Terminated) driver_->Quit();
  Terminated = true;
}
