/*
 * Abort leaves a handler by throwing, and RunGuarded turns that throw, like any other, into a
 * false result.
 */
#include "platform/Guard.h"

#include "platform/Dialogs.h"

void Abort() {
  throw EAbort();
}

bool RunGuarded(const std::function<void()>& handler) noexcept {
  try {
    // An unset handler counts as run to its end.
    if (handler) handler();
    return true;
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  } catch (...) {
    ShowErrorBox("Unknown error");
  }
  return false;
}
