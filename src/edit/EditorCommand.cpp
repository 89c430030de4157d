/*
 * Turns the command line into a TEditorCommand and carries out the two commands that need no
 * window. Reading the arguments checks only their form; the disk is first touched when a command
 * runs. An import recognises the format, sorts out the questions it cannot take, places the rest
 * from the first set on, looks for sets already there and only then writes, so a refusal leaves
 * the folder as it was. An export reads one set and prints it in the format asked for. Both
 * commands say what they find through a TTally, whose error count also goes into the exit status
 * of an import.
 */
#include "edit/EditorCommand.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "check/FileText.h"
#include "check/Shown.h"
#include "check/Tally.h"
#include "core/FileAccess.h"
#include "edit/Import.h"
#include "edit/ImportPlacing.h"
#include "edit/SetFindings.h"
#include "edit/SetFolder.h"
#include "edit/SetReading.h"
#include "edit/SetWriting.h"

namespace fs = std::filesystem;

// Option names, the six file names and the 15 questions of a set are spelled out in this text, so
// a change to the parser or to those limits needs the same change here.
const char* const kEditorUsage =
    "Использование:\n"
    "  sotnelov-edit [ПАПКА | НАБОР]\n"
    "      открывает редактор наборов на папке с наборами 1.txt … 6.txt или на одном из них\n"
    "  sotnelov-edit --import ФАЙЛ ПАПКА [--replace]\n"
    "      берёт вопросы из ФАЙЛА (CSV или ячейки таблицы, Aiken, GIFT, текст) и записывает их\n"
    "      в ПАПКУ наборами по 15: 1.txt, 2.txt, … (Windows-1251, CR LF). Наборы, которые там\n"
    "      уже есть, не перезаписываются без --replace. Печатает, что сказано о каждом вопросе\n"
    "      и о записанных наборах; код выхода 1, если вопрос не взят или в наборе есть ошибка\n"
    "  sotnelov-edit --export aiken|gift НАБОР\n"
    "      печатает набор в формате Aiken или GIFT (UTF-8) для импорта в Moodle\n";

namespace {

// Starts from a fresh command, so nothing read before the mistake, such as Replace, is handed back
// with the error.
TEditorCommand Usage(const std::string& error) {
  TEditorCommand command;
  command.Kind = TEditorCommand::TKind::Wrong;
  command.UsageError = error;
  return command;
}

// A lone "-" counts as a path. A file whose name begins with a dash has to be given as "./-name",
// or it is taken for an option.
bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-';
}

// Reads the whole file, or says why it cannot.
std::string ReadWhole(const std::string& path, std::string& bytes) {
  std::error_code error;
  const fs::path given = fs::u8path(path);
  // The error_code overload does not throw. A path whose status cannot be had is neither a
  // directory nor a regular file, so it ends at the third message below.
  const fs::file_status status = fs::status(given, error);
  if (status.type() == fs::file_type::not_found) return "файл не найден";
  if (fs::is_directory(status)) return "это папка, а не файл";
  if (!fs::is_regular_file(status)) return "это не файл на диске";
  const std::uintmax_t size = fs::file_size(given, error);
  // The size is looked at before reading, so that a huge file is not loaded just to be turned
  // down.
  if (!error && size > kLargestQuestionFile) return "файл больше 16 МБ: это не список вопросов";
  bytes = ReadFileBytes(path, kLargestQuestionFile + 1);
  // No bytes mean a failed read only where the file has a size; an empty file goes on as empty
  // text.
  if (bytes.empty() && !error && size > 0) return "не удалось прочитать файл";
  return {};
}

// A note of the import ("строка 12: ...") as a checker's line of the file: its own line where it
// names one, else the question's.
TFinding NoteOf(const std::string& text, int line, TSeverity severity) {
  static const std::string kLine = "строка ";
  if (text.compare(0, kLine.size(), kLine) == 0) {
    std::size_t at = kLine.size();
    int named = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
           named < 100000000) {
      named = named * 10 + (text[at++] - '0');
    }
    if (named > 0 && text.compare(at, 2, ": ") == 0) return {named, severity, text.substr(at + 2)};
  }
  return {line, severity, text};
}

// Reads the whole file into `bytes`, or reports why it cannot; false then.
bool ReadOrReport(const std::string& path, std::string& bytes, TTally& report) {
  const std::string unreadable = ReadWhole(path, bytes);
  if (unreadable.empty()) return true;
  report.Report(path, {0, TSeverity::Error, unreadable});
  return false;
}

// Sets are counted from 0 in the code and from 1 on disk: set 0 is 1.txt.
std::string SetName(int set) {
  return std::to_string(set + 1) + ".txt";
}

}  // namespace

TEditorCommand ReadEditorCommand(const std::vector<std::string>& arguments) {
  TEditorCommand command;
  // Without an option first, the command stays at Window. The path itself is not kept in the
  // command, so whoever opens the window takes it from the arguments.
  if (arguments.empty() || !IsOption(arguments.front())) {
    if (arguments.size() > 1) {
      command.UsageError = "редактору можно дать одну папку с наборами или один набор";
    }
    return command;
  }
  const std::string& option = arguments.front();
  if (option == "--help" || option == "-h") {
    command.Kind = TEditorCommand::TKind::Help;
    return arguments.size() == 1 ? command : Usage("после --help ничего не нужно");
  }
  if (option == "--import") {
    std::vector<std::string> paths;
    // --replace may stand before, between or after the two paths; what is left over must be
    // exactly the file and then the folder.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (arguments[i] == "--replace") {
        command.Replace = true;
      } else if (IsOption(arguments[i])) {
        return Usage("неизвестный параметр " + ShownName(arguments[i]));
      } else {
        paths.push_back(arguments[i]);
      }
    }
    if (paths.size() != 2) return Usage("--import ждёт файл с вопросами и папку для наборов");
    command.Kind = TEditorCommand::TKind::Import;
    command.File = paths[0];
    command.Folder = paths[1];
    return command;
  }
  if (option == "--export") {
    if (arguments.size() != 3) return Usage("--export ждёт формат (aiken или gift) и набор");
    // RunExport writes GIFT for whatever is not "aiken", so an unknown format has to be stopped
    // here.
    if (arguments[1] != "aiken" && arguments[1] != "gift") {
      return Usage("формат " + ShownName(arguments[1]) + " неизвестен: есть aiken и gift");
    }
    command.Kind = TEditorCommand::TKind::Export;
    command.Format = arguments[1];
    command.File = arguments[2];
    return command;
  }
  return Usage("неизвестный параметр " + ShownName(option));
}

int RunImport(const TEditorCommand& command, const TScreenGauge& gauge, std::ostream& out) {
  TTally report;
  report.Out = &out;
  std::string bytes;
  if (!ReadOrReport(command.File, bytes, report)) return 1;
  const TImport import = ImportQuestions(bytes);
  if (import.Format == TImportFormat::GameSet) {
    report.Report(command.File, {0, TSeverity::Error,
                                 "это уже набор этой игры: его не нужно брать, его можно открыть "
                                 "в редакторе или положить в папку как есть"});
    return 1;
  }
  if (!import.Problem.empty()) {
    report.Report(command.File, {0, TSeverity::Error, import.Problem});
    return 1;
  }
  report.Report(command.File, {0, TSeverity::Note, "прочитан как " + import.FormatName});
  for (const std::string& note : import.Notes) {
    report.Report(command.File, NoteOf(note, 0, TSeverity::Note));
  }
  TQuestions taken;
  std::vector<int> takenLines;
  int leftOut = 0;
  for (const TImportedQuestion& question : import.Questions) {
    for (const std::string& note : question.Notes) {
      report.Report(command.File, NoteOf(note, question.Line, TSeverity::Note));
    }
    if (!question.Taken()) {
      ++leftOut;
      report.Report(command.File,
                    NoteOf(question.LeftOut + "; вопрос не взят", question.Line, TSeverity::Error));
      continue;
    }
    // The two lists grow together, so that a question which later finds no room can still be
    // reported at its line of the source.
    taken.push_back(question.Question);
    takenLines.push_back(question.Line);
  }

  // Opened before the folder is created, so that a refusal below does not leave a new empty folder
  // behind.
  const TSetFolder folder = OpenSetFolder(command.Folder);
  // Placing starts from empty sets, not from those in the folder: with --replace a set is replaced
  // whole, never added to. Of 95 questions taken, 90 fill the six sets and the loop below reports
  // the last five.
  const TPlacing placing = PlaceQuestions({}, 0, TImportWhere::FromFirst, taken);
  for (std::size_t i = static_cast<std::size_t>(placing.Placed); i < taken.size(); ++i) {
    ++leftOut;
    report.Report(command.File, {takenLines[i], TSeverity::Error,
                                 "вопрос не поместился: в шести наборах по 15 вопросов; вопрос "
                                 "не взят"});
  }
  int written = 0;
  bool refused = false;
  // All the sets are looked at before any is written, so one run names every set in the way and
  // changes none of them.
  for (int s = 0; s < kSetCount; ++s) {
    if (!placing.Touched[static_cast<std::size_t>(s)]) continue;
    const TEditedSet& existing = folder.Sets[static_cast<std::size_t>(s)];
    if (existing.OnDisk && !command.Replace) {
      report.Report(existing.Path, {0, TSeverity::Error,
                                    "набор уже есть и не перезаписан; чтобы записать поверх него, "
                                    "добавьте --replace"});
      refused = true;
    }
  }
  if (refused) return 1;

  std::error_code error;
  // The error is not looked at: where the folder could not be made, saving the sets into it fails
  // and is reported for each.
  fs::create_directories(fs::u8path(command.Folder), error);
  // Shared by all the sets and filled in their order, so that a question repeated in a later set
  // is found.
  TQuestionsMet met;
  for (int s = 0; s < kSetCount; ++s) {
    if (!placing.Touched[static_cast<std::size_t>(s)]) continue;
    const TQuestions& questions = placing.Sets[static_cast<std::size_t>(s)];
    const TEditedSet& existing = folder.Sets[static_cast<std::size_t>(s)];
    const TWrittenSet set = WriteSet(questions);
    const std::string failure = SaveFileByRename(existing.Path, set.Bytes);
    if (!failure.empty()) {
      report.Report(existing.Path, {0, TSeverity::Error, "не удалось записать набор: " + failure});
      continue;
    }
    ++written;
    if (set.Utf8) {
      report.Report(existing.Path,
                    {0, TSeverity::Warning,
                     "в тексте есть знаки, которых нет в Windows-1251: набор записан "
                     "в UTF-8, как записал бы sotnelov-check --fix"});
    }
    for (const TFinding& finding :
         FindingsOfQuestions(questions, gauge, &met, SetName(s)).Findings) {
      report.Report(existing.Path, finding);
    }
  }
  out << "итог: вопросов взято " << placing.Placed << ", не взято " << leftOut
      << ", наборов записано " << written << "; ошибок " << report.Errors << ", предупреждений "
      << report.Warnings << ", замечаний " << report.Notes << '\n';
  // Warnings and notes leave the status at 0.
  return leftOut > 0 || report.Errors > 0 ? 1 : 0;
}

int RunExport(const TEditorCommand& command, std::ostream& out, std::ostream& err) {
  TTally report;
  report.Out = &err;
  std::string bytes;
  if (!ReadOrReport(command.File, bytes, report)) return 1;
  const TReadSet read = ReadSetForEditing(bytes);
  if (!read.Problem.empty()) {
    report.Report(command.File, {0, TSeverity::Error, read.Problem});
    return 1;
  }
  for (const std::string& note : read.Notes) {
    report.Report(command.File, NoteOf(note, 0, TSeverity::Note));
  }
  // Anything but "aiken" is GIFT, which holds because ReadEditorCommand lets no third name
  // through.
  const TExport exported =
      command.Format == "aiken" ? ExportAiken(read.Questions) : ExportGift(read.Questions);
  // A note of the export is an error here: the text is still printed, but the status is 1.
  for (const std::string& note : exported.Notes) {
    report.Report(command.File, {0, TSeverity::Error, note});
  }
  out << exported.Text;
  out.flush();
  return exported.Notes.empty() ? 0 : 1;
}
