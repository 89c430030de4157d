/*
 * Shows modal message boxes, reads the clipboard's text and runs the file and folder choosers. A
 * message box takes its buttons from a table by bit mask, blocks until it is closed and returns
 * the result of the button clicked. The choosers take the active window as parent and return an
 * empty string when cancelled.
 */
#include "platform/Dialogs.h"
#include "platform/Driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/ModalEnd.h"

namespace {

struct TDialogButton {
  TMsgDlgButton Button;
  const char* Caption;
  QMessageBox::ButtonRole Role;
  TModalResult Result;
};

// The order counts: the first button of the mask found here becomes the default, so Yes with No
// defaults to Yes.
constexpr TDialogButton kButtons[] = {
    {mbYes, "&Yes", QMessageBox::YesRole, mrYes},
    {mbNo, "&No", QMessageBox::NoRole, mrNo},
    {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
    {mbCancel, "Cancel", QMessageBox::RejectRole, mrCancel},
};

QMessageBox::Icon IconFor(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return QMessageBox::Warning;
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    case mtConfirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Without a parent the box is centred on the screen, as it should be.
int ShowBox(const std::string& title, const std::string& message, QMessageBox::Icon icon,
            int buttons) {
  // A QPointer turns null if that window is destroyed while the box runs.
  const QPointer<QWidget> previous = QApplication::activeWindow();
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(message));
  box.setWindowModality(Qt::ApplicationModal);
  // Keeps Qt from reading markup in a message as rich text.
  box.setTextFormat(Qt::PlainText);
  std::vector<std::pair<QAbstractButton*, TModalResult>> added;
  QPushButton* escape = nullptr;
  for (const TDialogButton& b : kButtons) {
    if (!(buttons & b.Button)) continue;
    QPushButton* button = box.addButton(QString::fromUtf8(b.Caption), b.Role);
    if (added.empty()) box.setDefaultButton(button);
    // No and Cancel take Escape, the later one winning; OK takes it only where no button has it
    // yet. Yes, No and Cancel together give Cancel, OK alone gives OK, No with OK gives No.
    if (b.Button == mbNo || b.Button == mbCancel || (b.Button == mbOK && !escape)) escape = button;
    added.emplace_back(button, b.Result);
  }
  box.setEscapeButton(escape);
  bool answered = false;
  QObject::connect(&box, &QDialog::finished, [&answered] {
    // Runs once, before exec() returns; the flag lets the release below pair with it.
    if (!answered) HoldInputUntilModalLoopEnds();
    answered = true;
  });
  box.exec();
  if (answered) ReleaseInputAfterModalLoop();
  // The window that asked takes the keys again, also where no window manager hands them back.
  if (previous && previous->isVisible()) previous->activateWindow();
  // exec() returns an opaque value for buttons added by role, so the clicked button is matched
  // instead.
  for (const auto& [button, result] : added) {
    if (box.clickedButton() == button) return result;
  }
  // Reached where the box closed without one of its buttons.
  return mrCancel;
}

}  // namespace

int RunMessageBox(const std::string& title, const std::string& message, TMsgDlgType type,
                  int buttons) {
  return ShowBox(title, message, IconFor(type), buttons);
}

std::string ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

namespace {

// A kind named Text with the pattern *.txt becomes "Text (*.txt)"; Qt wants the entries parted by
// two semicolons.
QString FiltersOf(const std::vector<TFileKind>& kinds) {
  QStringList filters;
  for (const TFileKind& kind : kinds) {
    filters << QString::fromStdString(kind.Name + " (" + kind.Patterns + ")");
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

std::string ChooseSaveFileDialog(const std::string& title, const std::string& start,
                                 const std::string& name, const std::vector<TFileKind>& kinds) {
  // An empty start means the current folder; /tmp and a.txt propose /tmp/a.txt.
  const QString folder = QString::fromStdString(start.empty() ? std::string(".") : start);
  const QString file = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), QString::fromStdString(title),
      QDir(folder).filePath(QString::fromStdString(name)), FiltersOf(kinds));
  return file.toStdString();
}

std::string ChooseFileDialog(const std::string& title, const std::string& start,
                             const std::vector<TFileKind>& kinds) {
  const QString file =
      QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                   QString::fromStdString(start), FiltersOf(kinds));
  return file.toStdString();
}

std::string ChooseFolderDialog(const std::string& title, const std::string& start) {
  const QString folder = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), QString::fromStdString(title), QString::fromStdString(start));
  return folder.toStdString();
}
