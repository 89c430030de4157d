#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "platform/Cursor.h"
#include "platform/Font.h"
#include "platform/Property.h"

class TForm;

// Tests watch the order of immediate repaints; an empty function stops watching.
void SetRepaintObserver(std::function<void(QWidget*)> observer);
void NotifyRepaint(QWidget* widget);

// What every control on a form has: its place in pixels of the form's client area, its font,
// visibility and the enabled state. Each control is a real Qt widget, a child of its form;
// later controls lie on top of earlier ones.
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

  virtual QWidget* Widget() = 0;
  void PropertyChanged() final;

 protected:
  // Brings the widget in line with the properties.
  virtual void Sync();
  // The width of a focus frame on this control's window: it grows with the layout.
  int FocusFrameWidth() const;

 private:
  TForm* form_;
  bool syncing_ = false;
};
