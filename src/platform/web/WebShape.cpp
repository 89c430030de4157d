/*
 * Pushes a shape control's size, pen and brush to its element on the page whenever its look is
 * synced.
 */
#include "platform/Shape.h"

#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

class TWebShape : public TWebControl {
 public:
  explicit TWebShape(TShape& shape) : TWebControl(shape, kPageShape), shape_(shape) {}

 protected:
  void SyncLook() override {
    // Only stRoundRect is told apart; any other shape reaches the page as false.
    sotnelov_shape_sync(Id(), shape_.Shape == stRoundRect, shape_.Width, shape_.Height,
                        shape_.Pen.Width, CssColor(shape_.Pen.Color).c_str(),
                        CssColor(shape_.Brush.Color).c_str());
  }

 private:
  TShape& shape_;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TShape& shape) {
  return std::make_unique<TWebShape>(shape);
}
