#pragma once
#include <exception>
#include <functional>

// The silent exception: it leaves a handler without any message (and cancels a close).
class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void Abort();

// Runs an event handler so that no exception reaches Qt's event loop: EAbort is swallowed,
// any other exception is shown in the error box. Returns whether the handler ran to its end.
bool RunGuarded(const std::function<void()>& handler) noexcept;
