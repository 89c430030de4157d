/*
 * Turns input/output error codes into messages, which EInOutError also hands to its base class for
 * what().
 */
#include "core/InOutError.h"

#include "core/FileAccess.h"

EInOutError::EInOutError(int code) : std::runtime_error(InOutErrorMessage(code)), ErrorCode(code) {}

std::string InOutErrorMessage(int code) {
  switch (code) {
    case ioFileNotFound:
      return "File not found";
    case ioInvalidFilename:
      return "Invalid filename";
    case ioTooManyOpenFiles:
      return "Too many open files";
    case ioAccessDenied:
      return "File access denied";
    case ioReadBeyondEnd:
      return "Read beyond end of file";
    case ioDiskFull:
      return "Disk full";
    case ioInvalidNumber:
      return "Invalid numeric input";
    default:
      // The system's own number is packed above ioSystemError: 100005 unpacks to 5. A code of
      // exactly ioSystemError carries no number and falls through to the plain form.
      if (code > ioSystemError) {
        const int error = code - ioSystemError;
        return "I/O error " + std::to_string(error) + " (" + SystemErrorWords(error) + ")";
      }
      return "I/O error " + std::to_string(code);
  }
}
