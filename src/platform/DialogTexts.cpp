/*
 * Supplies the wording of message boxes without opening one.
 */
#include "platform/Dialogs.h"

const char* MessageDlgTitle(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return "Warning";
    case mtError:
      return "Error";
    case mtInformation:
      return "Information";
    case mtConfirmation:
      return "Confirm";
  }
  return "";
}

std::string ErrorBoxText(const std::string& message) {
  // Unsigned, so that a UTF-8 byte such as 0xB5 counts as 181, above the full stop's 46.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}
