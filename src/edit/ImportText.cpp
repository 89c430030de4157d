// The text of a file of questions (its encoding), and which format it is in, told from the content.
#include <algorithm>

#include "check/FileText.h"
#include "check/Shown.h"
#include "core/SetText.h"
#include "core/TextEncoding.h"
#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

// What a file that is no text is, by its first bytes ("картинка PNG"); empty for text. A file
// that begins as a picture does but holds nothing a text does not is text: a question may begin
// "GIF8".
std::string KindOfFile(std::string_view bytes) {
  std::string head(bytes.substr(0, 16));
  std::replace(head.begin(), head.end(), '\0', ' ');  // zero bytes are the importer's to replace
  const std::string kind = FileTextOf(head).NotText;
  const std::string_view start = bytes.substr(0, 4096);
  const bool binary = std::any_of(start.begin(), start.end(), IsControl) ||
                      ValidUtf8Prefix(start) + 4 < start.size();
  return binary ? kind : std::string();
}

bool IsNumberWord(std::string_view word) {
  return !word.empty() && word.size() <= 3 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A broken number in a set as authors break it: "б", "2)", "5". A longer line is a text.
bool IsShortWord(std::string_view word) {
  return !word.empty() && word.find(' ') == std::string_view::npos && CodePoints(word).size() <= 3;
}

// An answer line of a pasted question rather than of a set: "а) Волга", "*Волга", "Ответ: б".
bool LooksMarkedOrLabelled(std::string_view line) {
  const std::string_view text = WithoutBlanks(line);
  TAnswerLabel label;
  std::string_view named;
  return (!text.empty() && text[0] == '*') || ReadLabel(text, label) || ReadMarkLine(text, named);
}

const char* const kNoQuestions =
    "в файле не найдено ни одного вопроса: ожидались строки таблицы (вопрос, четыре ответа, "
    "верный ответ), вопросы в форматах Aiken или GIFT или текст, где под вопросом четыре ответа и "
    "строка «Ответ: б»";

}  // namespace

// Records of six lines, the second of each a number. A set with a broken number in a third of its
// records at most is still a set; a single six-line record is one only when its number is a
// number and none of its answers is labelled or marked (then it is a pasted question). A text
// whose every sixth line is blank is questions of five lines with blank lines between them.
bool LooksLikeGameSet(const std::vector<std::string>& lines) {
  std::size_t count = lines.size();
  while (count > 0 && IsAllBlank(lines[count - 1])) --count;
  if (count < 6 || count % 6 != 0) return false;
  const std::size_t records = count / 6;
  std::size_t numbers = 0;
  bool sixthBlank = true;
  for (std::size_t r = 0; r < records; ++r) {
    const std::string_view number = WithoutBlanks(lines[6 * r + 1]);
    if (IsAllBlank(lines[6 * r]) || !IsShortWord(number)) return false;
    if (IsNumberWord(number)) ++numbers;
    sixthBlank = sixthBlank && IsAllBlank(lines[6 * r + 5]);
  }
  if (sixthBlank || numbers * 3 < records * 2) return false;
  if (records == 1) {
    for (std::size_t i = 2; i < 6; ++i) {
      if (LooksMarkedOrLabelled(lines[i])) return false;
    }
  }
  return true;
}

TImport ImportQuestions(std::string_view bytes) {
  TImport import;
  const std::string kind = KindOfFile(bytes);
  if (!kind.empty()) {
    import.Problem = "это не вопросы, а " + kind;
    if (kind.find("ZIP") != std::string::npos || kind.find("Excel") != std::string::npos) {
      import.Problem += "; таблицу сохраните как CSV или скопируйте её ячейки";
    }
    return import;
  }
  TSetText set = SetTextOf(bytes);
  std::string text = std::move(set.Text);
  if (set.CtrlZ && set.BytesAfterCtrlZ > 0) {
    import.Notes.push_back("текст после знака конца файла (Ctrl-Z) не прочитан: " +
                           std::to_string(set.BytesAfterCtrlZ) + " байт");
  }
  if (text.find('\0') != std::string::npos) {
    std::replace(text.begin(), text.end(), '\0', ' ');
    import.Notes.push_back("в файле были нулевые байты: они заменены пробелами");
  }
  if (!set.Utf16 && !IsValidUtf8(text)) {
    text = Cp1251ToUtf8(text);
    import.Notes.push_back("файл прочитан в кодировке Windows-1251");
  }
  const std::vector<std::string> lines = SplitLines(text);
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return IsAllBlank(l); })) {
    import.Problem = "в файле не найдено ни одного вопроса: в нём нет текста";
    return import;
  }
  if (LooksLikeGameSet(lines)) {
    import.Format = TImportFormat::GameSet;
    import.FormatName = "набор вопросов игры";
    return import;
  }
  if (LooksLikeAiken(lines)) {
    import.Format = TImportFormat::Aiken;
    import.FormatName = "Aiken";
    ReadAiken(lines, import);
  } else if (LooksLikeGift(lines)) {
    import.Format = TImportFormat::Gift;
    import.FormatName = "GIFT";
    ReadGift(lines, import);
  } else if (ReadSpreadsheet(lines, import)) {
    import.Format = TImportFormat::Spreadsheet;
  } else {
    import.Format = TImportFormat::PastedText;
    import.FormatName = "текст";
    ReadPastedText(lines, import);
  }
  if (import.Questions.empty()) import.Problem = kNoQuestions;
  return import;
}
