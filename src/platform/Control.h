#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Cursor.h"
#include "platform/Font.h"
#include "platform/Property.h"

class TForm;
class TControlDriver;

// What every control on a form has: its place in pixels of the form's client area, its font,
// visibility and the enabled state. Later controls lie on top of earlier ones, buttons on top of
// all. The form owns its controls; what shows them is the back end's driver.
class TControl : public TPropertyOwner {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TProperty<int> Left{this};
  TProperty<int> Top{this};
  TProperty<int> Width{this};
  TProperty<int> Height{this};
  TProperty<bool> Visible{this, true};
  TProperty<bool> Enabled{this, true};
  TFont Font{this};
  TProperty<TCursor> Cursor{this, crDefault};
  bool ParentFont = false;  // follows the form's font
  // What a screen reader is told: the name (empty: what the control shows) and a description.
  TProperty<std::string> AccessibleName{this};
  TProperty<std::string> AccessibleDescription{this};

  std::function<void()> OnClick;
  std::function<void()> OnMouseDown;  // any mouse button

  void SetBounds(int left, int top, int width, int height);
  void Repaint();  // paints at once, also when the main thread sleeps afterwards
  // Takes the keyboard focus in its window.
  void SetFocus();
  bool Focused() const;

  TForm* Form() const { return form_; }
  TControlDriver& Driver() const { return *driver_; }
  // A press of a mouse button on it, as the back end reports it.
  void MouseDown();
  // The width of a focus frame on this control's window: it grows with the layout.
  int FocusFrameWidth() const;
  // Whether Tab stops here now.
  virtual bool TakesFocus() const { return false; }
  // Whether letters, digits, Enter and the arrows typed while it has the focus are its own (a
  // text field's), never the window's keys.
  virtual bool TakesTyping() const { return false; }

  void PropertyChanged() final;

 protected:
  explicit TControl(TForm* form);
  // Gives the control what shows it; each kind of control does so once, at the end of its
  // constructor, when all its properties exist.
  void Attach(std::unique_ptr<TControlDriver> driver);
  // Brings the look in line with the properties.
  virtual void Sync();

 private:
  TForm* form_;
  std::unique_ptr<TControlDriver> driver_;
  bool syncing_ = false;
};
