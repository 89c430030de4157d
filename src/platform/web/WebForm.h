#pragma once
#include "platform/Driver.h"
#include "platform/Form.h"

// A form's window in the page. The main window is the desk itself, 800 x 600 pixels scaled to
// the viewport; the others are dialogs over it with their captions in a title bar, and a modal
// one keeps the rest of the page from input while it is open.
class TWebForm : public TFormDriver {
 public:
  explicit TWebForm(TForm& form);
  ~TWebForm() override;
  TWebForm(const TWebForm&) = delete;
  TWebForm& operator=(const TWebForm&) = delete;

  int Id() const { return id_; }
  TForm& Form() const { return form_; }
  bool Main() const;

  void Sync() override;
  void Show() override;
  void Hide() override;
  // The page paints what changed at its next turn, which every sleep and wait gives it.
  void Repaint() override {}
  void RunModal() override;
  void Close() override;
  // The page carries the program's icon.
  void UseProgramIcon() override {}
  bool Showing() const override { return shown_; }
  int ShownClientWidth() const override;
  int ShownClientHeight() const override;
  void FocusItself() override;

  // Gives the control the focus, now or as the window shows.
  void FocusControl(TControl& control);

 private:
  // As a window shows: the default button, else the first control that takes the focus, else
  // the window itself.
  void FocusFirst();

  TForm& form_;
  int id_;
  TControl* focusWhenShown_ = nullptr;
  bool shown_ = false;
  bool modal_ = false;
  bool answered_ = false;  // a modal window's loop ends
};

TWebForm& WebFormOf(const TForm& form);
// The window that takes the keys: the top modal one, else the main window; nullptr before any.
TWebForm* ActiveWebForm();
