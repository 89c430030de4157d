/*
 * Gives the editor its desktop services: dialogs for folders and files, the clipboard, and the
 * game started as a separate program. It also owns the game window Form1 and a gauge built on it,
 * from construction to destruction. Paths travel as UTF-8 strings and become filesystem paths only
 * to be split or joined. A cancelled file dialog ends the request silently, while a failed read or
 * save is told in a message box.
 */
#include "edit/DesktopHost.h"

#include <filesystem>
#include <system_error>

#include "check/FileText.h"
#include "check/Page.h"
#include "check/Shown.h"
#include "core/FileAccess.h"
#include "edit/Import.h"
#include "edit/StartProgram.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

TDesktopHost::TDesktopHost() {
  const TScreen real = *Screen;
  Screen->Assume(800, 600);
  // Built while Screen claims 800 by 600, and before the gauge, which needs Form1. The real screen
  // is put back right after.
  MakeGameWindow();
  *Screen = real;
  gauge_ = std::make_unique<TGameWindowGauge>(*Form1, "800 × 600");
}

TDesktopHost::~TDesktopHost() {
  // The gauge was built on *Form1, so it goes before the window does.
  gauge_.reset();
  delete Form1;
  Form1 = nullptr;
}

std::string TDesktopHost::AskForFolder(const std::string& start) {
  return ChooseFolderDialog("Открыть папку с наборами", start);
}

void TDesktopHost::AskForQuestions(const std::string& start, TTakeQuestions take) {
  // A spreadsheet's own book is read only in the browser: the dialog says what to do with one.
  const std::string path = ChooseFileDialog(
      "Взять вопросы из файла (книгу Excel или Calc сохраните как CSV или скопируйте её ячейки)",
      start,
      {{"Вопросы: CSV, Aiken, GIFT, текст, набор игры", "*.csv *.tsv *.txt *.gift"},
       {"Все файлы", "*"}});
  if (path.empty()) return;
  namespace fs = std::filesystem;
  const std::string name = fs::u8path(path).filename().u8string();
  std::error_code error;
  const std::uintmax_t size = fs::file_size(fs::u8path(path), error);
  // One byte past the limit is asked for, so that a file over it differs in length from one that
  // just fits.
  std::string bytes = ReadFileBytes(path, kLargestQuestionFile + 1);
  // No bytes can also mean an empty file: with a known size of 0 it is passed on, otherwise the
  // read failed.
  if (bytes.empty() && (error || size > 0)) {
    MessageDlg("Не удалось прочитать «" + ShownName(name) + "»", mtError, mbOK, 0);
    return;
  }
  take(name, bytes);
}

void TDesktopHost::SaveExport(const std::string& offered, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path place = fs::u8path(offered);
  const std::string path = ChooseSaveFileDialog(
      "Сохранить для Moodle", place.parent_path().u8string(), place.filename().u8string(),
      {{"Для Moodle", "*.gift *.txt"}, {"Все файлы", "*"}});
  if (path.empty()) return;
  const std::string failure = SaveFileByRename(path, text);
  if (!failure.empty()) {
    MessageDlg("Не удалось сохранить «" + ShownName(path) + "»: " + failure, mtError, mbOK, 0);
  }
}

std::string TDesktopHost::ClipboardText() {
  // Without the leading colons this would call itself for ever.
  return ::ClipboardText();
}

std::string TDesktopHost::Play(const std::string& folder, int set) {
  namespace fs = std::filesystem;
  const fs::path game = fs::u8path(ProgramPath()).parent_path() / fs::u8path(GameProgramName());
  // Sets count from 0 and their files from 1, so set 0 is 1.txt.
  const std::string setFile =
      (fs::u8path(folder) / fs::u8path(std::to_string(set + 1) + ".txt")).u8string();
  return StartProgram(game.u8string(), {setFile});
}
