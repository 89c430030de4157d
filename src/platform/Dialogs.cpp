/*
 * Words the message boxes and opens them through the back end's RunMessageBox, which returns the
 * button pressed.
 */
#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/Driver.h"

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
  // The empty check comes first, since back() needs a last byte; "Why!" stays as it is, 33 being
  // below 46.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

int MessageDlg(const std::string& message, TMsgDlgType type, int buttons, int /*helpContext*/) {
  return RunMessageBox(MessageDlgTitle(type), message, type, buttons);
}

void ShowErrorBox(const std::string& message) {
  // Application is null before its constructor ends and after its destructor, so an error then
  // gets an empty title.
  RunMessageBox(Application ? Application->Title : std::string(), ErrorBoxText(message), mtError,
                mbOK);
}
