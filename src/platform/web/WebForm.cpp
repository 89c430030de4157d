#include "platform/web/WebForm.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/ModalEnd.h"
#include "platform/web/EventLoop.h"
#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// The desk the main window fills.
constexpr int kDeskWidth = 800;
constexpr int kDeskHeight = 600;

std::vector<TWebForm*> Modals;  // the top one last

}  // namespace

TWebForm::TWebForm(TForm& form)
    : form_(form), id_(sotnelov_window_new(!Application || !Application->MainForm)) {}

TWebForm::~TWebForm() {
  Modals.erase(std::remove(Modals.begin(), Modals.end(), this), Modals.end());
  sotnelov_window_destroy(id_);
}

bool TWebForm::Main() const {
  return !Application || !Application->MainForm || Application->MainForm == &form_;
}

void TWebForm::Sync() {
  sotnelov_window_sync(id_, form_.Caption.Get().c_str(), ShownClientWidth(), ShownClientHeight(),
                       CssColor(form_.Color).c_str(), form_.AccessibleDescription.Get().c_str(),
                       form_.Font.Name.Get().c_str(), form_.Font.PixelSize(), form_.Font.Bold);
}

int TWebForm::ShownClientWidth() const {
  return Main() ? kDeskWidth : form_.ClientWidth.Get();
}

int TWebForm::ShownClientHeight() const {
  return Main() ? kDeskHeight : form_.ClientHeight.Get();
}

void TWebForm::Show() {
  const bool first = !shown_;
  shown_ = true;
  Sync();
  // The controls took no changes while the window was hidden. What one does when pressed is
  // given after its properties, too: a screen reader learns it as the window shows.
  for (TControl* control : form_.Controls) control->Driver().Sync();
  sotnelov_window_show(id_, modal_);
  if (first) form_.Resized();
  if (first || modal_) FocusFirst();
}

void TWebForm::FocusControl(TControl& control) {
  // A hidden window's elements take no focus: the control takes it as the window shows.
  if (!shown_) {
    focusWhenShown_ = &control;
    return;
  }
  sotnelov_focus(WebControlOf(control).Id());
}

void TWebForm::FocusFirst() {
  TControl* const asked = focusWhenShown_;
  focusWhenShown_ = nullptr;
  if (asked && asked->TakesFocus()) {
    asked->SetFocus();
    return;
  }
  // The default button takes the focus, else the first control that takes it, else the window.
  TControl* first = nullptr;
  for (TControl* control : form_.Controls) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default && button->TakesFocus()) first = button;
  }
  for (TControl* control : form_.Controls) {
    if (!first && control->TakesFocus()) first = control;
  }
  if (first) {
    first->SetFocus();
  } else {
    FocusItself();
  }
}

void TWebForm::Hide() {
  shown_ = false;
  sotnelov_window_hide(id_);
}

void TWebForm::FocusItself() {
  sotnelov_focus(id_);
}

void TWebForm::RunModal() {
  const int previous = sotnelov_focused();
  modal_ = true;
  answered_ = false;
  Modals.push_back(this);
  Show();
  RunLoopUntil(answered_);
  ReleaseInputAfterModalLoop();
  Modals.erase(std::remove(Modals.begin(), Modals.end(), this), Modals.end());
  modal_ = false;
  Hide();
  // What had the focus before takes it again, also the window behind where no control had it.
  if (previous && ControlWithId(previous)) {
    sotnelov_focus(previous);
  } else if (TWebForm* behind = ActiveWebForm()) {
    behind->FocusItself();
  }
}

void TWebForm::Close() {
  if (!form_.CloseQuery()) return;
  if (modal_) {
    // Answered once; a second close before the loop returns does nothing.
    if (!answered_) HoldInputUntilModalLoopEnds();
    answered_ = true;
    return;
  }
  Hide();
}

TWebForm& WebFormOf(const TForm& form) {
  return static_cast<TWebForm&>(form.Driver());
}

TWebForm* ActiveWebForm() {
  if (!Modals.empty()) return Modals.back();
  if (Application && Application->MainForm) return &WebFormOf(*Application->MainForm);
  return nullptr;
}

std::unique_ptr<TFormDriver> MakeDriver(TForm& form) {
  return std::make_unique<TWebForm>(form);
}
