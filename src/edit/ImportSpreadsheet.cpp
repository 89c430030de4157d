// A spreadsheet's rows, one question each: CSV (";" or ","), or cells copied as tab-separated text.
// A row's number is its first line in the file as a text editor counts them: a line break inside a
// quoted cell counts.
#include <algorithm>

#include "check/Shown.h"
#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

constexpr std::size_t kNone = std::string::npos;

struct TRow {
  int Line = 0;
  std::vector<std::string> Cells;

  std::string_view Cell(int column) const {
    return column >= 0 && column < static_cast<int>(Cells.size())
               ? std::string_view(Cells[static_cast<std::size_t>(column)])
               : std::string_view();
  }
  bool Empty() const {
    return std::all_of(Cells.begin(), Cells.end(),
                       [](const std::string& c) { return IsAllBlank(c); });
  }
};

struct TTable {
  char Separator = ',';
  std::vector<TRow> Rows;
  int UnclosedQuoteLine = 0;  // where a quote that never closes was read as a letter
};

// Reads cells as spreadsheets write them: a cell in quotes may hold the separator, a line break
// and a doubled quote. A quote that never closes is a letter of its cell, and so is every quote
// after it that opens a cell, so that a broken file is read in one pass.
TTable TableOf(std::string_view text, char separator) {
  TTable table;
  table.Separator = separator;
  int line = 1;
  bool quotesBroken = false;
  std::size_t i = 0;
  while (i < text.size()) {
    TRow row;
    // A row is named by its number, as the spreadsheet shows it: a line break inside a quoted
    // cell makes no row of its own.
    row.Line = static_cast<int>(table.Rows.size()) + 1;
    for (;;) {
      std::string cell;
      if (i < text.size() && text[i] == '"' && !quotesBroken) {
        std::size_t j = i + 1;
        std::string quoted;
        bool closed = false;
        for (std::size_t quote; (quote = text.find('"', j)) != kNone;) {
          quoted.append(text.substr(j, quote - j));
          if (quote + 1 < text.size() && text[quote + 1] == '"') {
            quoted += '"';
            j = quote + 2;
            continue;
          }
          closed = true;
          j = quote + 1;
          break;
        }
        if (closed) {
          line += static_cast<int>(std::count(quoted.begin(), quoted.end(), '\n'));
          cell = std::move(quoted);
          i = j;
        } else {
          quotesBroken = true;
          table.UnclosedQuoteLine = line;
        }
      }
      while (i < text.size() && text[i] != separator && text[i] != '\n') cell += text[i++];
      row.Cells.push_back(std::move(cell));
      if (i < text.size() && text[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    if (i < text.size()) {
      ++i;
      ++line;
    }
    table.Rows.push_back(std::move(row));
  }
  return table;
}

// Where a table's parts are, by column from 0.
struct TColumns {
  int Question = -1;
  std::vector<int> Answers;  // in the order of the answers
  int Right = -1;
};

bool HasAny(const std::string& text, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view word) { return text.find(word) != kNone; });
}

// The answer a header names ("Ответ 2", "Answer 1 - max 75 characters", "Вариант Б", "В"), from
// 0, or -1.
int AnswerOfHeader(const std::string& header) {
  for (const std::string_view word : {"ответ", "answer", "вариант", "option", "choice"}) {
    if (header.compare(0, word.size(), word) != 0) continue;
    std::string_view rest = header;
    rest.remove_prefix(word.size());
    for (bool more = true; more;) {
      more = false;
      for (const std::string_view filler : {" ", "#", "-", "_", ":", "№"}) {
        if (rest.substr(0, filler.size()) == filler) {
          rest.remove_prefix(filler.size());
          more = true;
        }
      }
    }
    const std::size_t end = rest.find_first_of(" -(),");
    const std::vector<int> named = NamedAnswers(rest.substr(0, end));
    return named.size() == 1 ? named[0] : -1;
  }
  const std::vector<int> named = NamedAnswers(header);
  return named.size() == 1 && CodePoints(WithoutBlanks(header)).size() <= 2 ? named[0] : -1;
}

// A header row: the question's column and two answers' at least, named in Russian or English.
bool ReadHeader(const TRow& row, TColumns& columns) {
  columns = TColumns();
  std::vector<std::pair<int, int>> answers;  // answer, column
  for (int column = 0; column < static_cast<int>(row.Cells.size()); ++column) {
    const std::string header = Lowered(WithoutBlanks(row.Cell(column)));
    if (header.empty()) continue;
    if (HasAny(header, {"правильн", "верн", "correct", "right", "ключ"}) || header == "ответ" ||
        header == "answer" || header == "key") {
      if (columns.Right < 0) columns.Right = column;
    } else if (const int answer = AnswerOfHeader(header); answer >= 0 && answer < 9) {
      answers.emplace_back(answer, column);
    } else if (HasAny(header, {"вопрос", "question"}) && columns.Question < 0) {
      columns.Question = column;
    }
  }
  std::sort(answers.begin(), answers.end());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (i == 0 || answers[i].first != answers[i - 1].first) {
      columns.Answers.push_back(answers[i].second);
    }
  }
  return columns.Question >= 0 && columns.Answers.size() >= 2;
}

bool IsNumber(std::string_view text) {
  text = WithoutBlanks(text);
  return !text.empty() && text.size() <= 6 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class TSheetReader {
 public:
  TSheetReader(TTable table, TImport& import) : Table(std::move(table)), Import(import) {}

  // The header among the first rows that are not empty, if there is one.
  bool FindHeader() {
    int looked = 0;
    for (std::size_t i = 0; i < Table.Rows.size() && looked < 20; ++i) {
      if (Table.Rows[i].Empty()) continue;
      ++looked;
      if (ReadHeader(Table.Rows[i], Columns)) {
        Header = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }

  // Rows of six cells and more, the most of them: question, four answers, the right one.
  std::size_t WideRows() const {
    return static_cast<std::size_t>(std::count_if(
        Table.Rows.begin(), Table.Rows.end(),
        [](const TRow& row) { return row.Cells.size() >= 5 && !IsAllBlank(row.Cells[0]); }));
  }
  std::size_t FilledRows() const {
    return static_cast<std::size_t>(std::count_if(Table.Rows.begin(), Table.Rows.end(),
                                                  [](const TRow& row) { return !row.Empty(); }));
  }

  void Read() {
    Import.FormatName = Table.Separator == '\t'
                            ? "ячейки таблицы"
                            : std::string("CSV, разделитель «") + Table.Separator + "»";
    if (Header >= 0) {
      const TRow& header = Table.Rows[static_cast<std::size_t>(Header)];
      const bool above = std::any_of(Table.Rows.begin(), Table.Rows.begin() + Header,
                                     [](const TRow& row) { return !row.Empty(); });
      Import.Notes.push_back(LinePlace(header.Line) + ": заголовок таблицы" +
                             (above ? "; строки выше него пропущены" : ""));
    } else {
      LayOutWithoutHeader();
    }
    if (Table.UnclosedQuoteLine > 0) {
      Import.Notes.push_back(LinePlace(Table.UnclosedQuoteLine) +
                             ": кавычка не закрыта; она и кавычки после неё прочитаны как буквы");
    }
    for (std::size_t i = static_cast<std::size_t>(Header + 1); i < Table.Rows.size(); ++i) {
      ReadRow(Table.Rows[i]);
    }
  }

 private:
  // Question, four answers, the right one; after a column of the rows' numbers where the first
  // column of every row is a number.
  void LayOutWithoutHeader() {
    bool numbered = false;
    for (const TRow& row : Table.Rows) {
      if (row.Empty()) continue;
      numbered = IsNumber(row.Cell(0)) && row.Cells.size() >= 7;
      if (!numbered) break;
    }
    const int first = numbered ? 1 : 0;
    Columns.Question = first;
    Columns.Answers = {first + 1, first + 2, first + 3, first + 4};
    Columns.Right = first + 5;
    if (numbered) Import.Notes.push_back("первый столбец — номера строк: он пропущен");
  }

  void ReadRow(const TRow& row) {
    std::vector<std::string> answers;
    for (const int column : Columns.Answers) answers.emplace_back(row.Cell(column));
    const std::string_view right = row.Cell(Columns.Right);
    const bool noAnswers = std::all_of(answers.begin(), answers.end(),
                                       [](const std::string& a) { return IsAllBlank(a); });
    if (noAnswers && IsAllBlank(right)) {
      // A row of a title or a remark; an empty one (a template's numbered rows) says nothing.
      if (!IsAllBlank(row.Cell(Columns.Question))) {
        Import.Notes.push_back(LinePlace(row.Line) + ": " +
                               QuotedStart(OnOneLine(row.Cell(Columns.Question))) +
                               " — ответов нет: строка пропущена");
      }
      return;
    }
    if (!ExtraNoted && Header < 0 && static_cast<int>(row.Cells.size()) > Columns.Right + 1) {
      for (std::size_t c = static_cast<std::size_t>(Columns.Right + 1); c < row.Cells.size(); ++c) {
        if (IsAllBlank(row.Cells[c])) continue;
        Import.Notes.push_back(LinePlace(row.Line) +
                               ": ячейки правее верного ответа не прочитаны (в таблице без "
                               "заголовка это вопрос, четыре ответа и верный ответ)");
        ExtraNoted = true;
        break;
      }
    }
    TImportedQuestion question;
    question.Line = row.Line;
    question.Number = static_cast<int>(Import.Questions.size()) + 1;
    question.Text = std::string(row.Cell(Columns.Question));
    while (!answers.empty() && IsAllBlank(answers.back())) answers.pop_back();
    question.Answers = std::move(answers);
    const std::string place = LinePlace(row.Line);
    ReadRight(question, OnOneLine(right), place);
    FinishQuestion(question, place);
    Import.Questions.push_back(std::move(question));
  }

  // The right answer as its number, its letter (a–d, а–г) or its own text.
  void ReadRight(TImportedQuestion& question, const std::string& right, const std::string& place) {
    if (right.empty()) return;
    const int most = std::max(4, static_cast<int>(Columns.Answers.size()));
    question.RightOnes = RightAnswersNamed(question, right, most, place);
    if (question.RightOnes.empty()) {
      question.LeftOut = place + ": верный ответ " + QuotedStart(right) +
                         " не найден: это не номер ответа (1–4), не его буква (a–d, а–г) и не "
                         "текст одного из ответов";
    }
  }

  TTable Table;
  TImport& Import;
  TColumns Columns;
  int Header = -1;
  bool ExtraNoted = false;
};

}  // namespace

bool ReadSpreadsheet(const std::vector<std::string>& lines, TImport& import) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  std::vector<TSheetReader> readers;
  readers.reserve(3);
  for (const char separator : {'\t', ';', ','}) {
    readers.emplace_back(TableOf(text, separator), import);
    if (readers.back().FindHeader()) {
      readers.back().Read();
      return true;
    }
  }
  // Without a header: the separator that gives the most rows of a question's cells, where they
  // are most of the rows.
  TSheetReader* best = nullptr;
  for (TSheetReader& reader : readers) {
    if (best == nullptr || reader.WideRows() > best->WideRows()) best = &reader;
  }
  if (best->WideRows() == 0 || best->WideRows() * 2 <= best->FilledRows()) return false;
  best->Read();
  return true;
}
