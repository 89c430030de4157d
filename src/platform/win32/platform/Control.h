#pragma once
#include <functional>
#include <string>

#include "platform/Cursor.h"
#include "platform/Font.h"
#include "platform/Property.h"

class TForm;
struct HDC__;
struct HWND__;

// What every control on a form has: its place in pixels of the form's client area, its font,
// visibility and the enabled state. Labels, shapes and the image are painted by their form, in
// creation order, so that later ones lie on top and transparent ones show what is beneath;
// buttons are child windows of the system's own, always on top.
class TControl : public TPropertyOwner {
 public:
  explicit TControl(TForm* form);
  virtual ~TControl() = default;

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
  bool Focused();

  void PropertyChanged() final;

  TForm* Form() const { return form_; }
  // Whether Tab stops here.
  virtual bool TakesFocus() const { return false; }
  // The child window that stands for the control (a button, a label's screen reader stand-in).
  virtual HWND__* Window() const { return nullptr; }
  // Paints the control with its top-left corner at the origin, clipped to its size.
  virtual void Paint(HDC__* /*dc*/) {}
  // A press of a mouse button on it.
  virtual void MouseDown() {}

 protected:
  // Brings the look in line with the properties.
  virtual void Sync();
  // The width of a focus frame on this control's window: it grows with the layout.
  int FocusFrameWidth() const;

 private:
  TForm* form_;
  bool syncing_ = false;
  // Where the control was last painted, so that a move repaints the place it left.
  int paintedLeft_ = 0, paintedTop_ = 0, paintedWidth_ = 0, paintedHeight_ = 0;
};
