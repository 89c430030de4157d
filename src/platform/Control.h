#pragma once
#include <QWidget>
#include <functional>

#include "Font.h"
#include "Property.h"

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
  bool ParentFont = false;  // follows the form's font

  std::function<void()> OnClick;
  std::function<void()> OnMouseDown;  // any mouse button

  void SetBounds(int left, int top, int width, int height);
  void Repaint();  // paints at once, also when the main thread sleeps afterwards

  virtual QWidget* Widget() = 0;
  void PropertyChanged() final;

 protected:
  // Brings the widget in line with the properties.
  virtual void Sync();

 private:
  bool syncing_ = false;
};
