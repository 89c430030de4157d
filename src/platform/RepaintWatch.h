#pragma once
#include <functional>

class TPropertyOwner;

// Tests watch the order of immediate repaints, of whole forms and of controls; an empty function
// stops watching.
void SetRepaintObserver(std::function<void(const TPropertyOwner* painted)> observer);
void NotifyRepaint(const TPropertyOwner* painted);
