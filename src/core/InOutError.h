#pragma once
#include <stdexcept>
#include <string>

// The input/output exception of the program: an error code and the message that goes with it.
class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int code);
  int ErrorCode;
};

// The player-facing message for an input/output error code ("File not found", "I/O error 9").
std::string InOutErrorMessage(int code);

// The input/output error code that means the same as a failed system call's error: errno on Linux,
// GetLastError() on Windows. An error that none of the codes above means (a failing disk's EIO or
// ERROR_CRC, say) becomes ioSystemError + error, shown with its own number and the system's words,
// never as one of the codes above.
int InOutCodeFromSystemError(int error);

enum : int {
  ioFileNotFound = 2,
  ioInvalidFilename = 3,
  ioTooManyOpenFiles = 4,
  ioAccessDenied = 5,
  ioReadBeyondEnd = 100,
  ioDiskFull = 101,
  ioInvalidNumber = 106,
  ioSystemError = 100000,
};
