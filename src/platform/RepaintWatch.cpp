/*
 * Passes repaint notices to a single observer, which a new one replaces, and drops them when none
 * is set.
 */
#include "platform/RepaintWatch.h"

namespace {
std::function<void(const TPropertyOwner*)> RepaintObserver;
}

void SetRepaintObserver(std::function<void(const TPropertyOwner*)> observer) {
  RepaintObserver = std::move(observer);
}

void NotifyRepaint(const TPropertyOwner* painted) {
  if (RepaintObserver) RepaintObserver(painted);
}
