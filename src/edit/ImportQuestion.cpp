// What every format's question becomes in this game, and the author's choice for one left out.
#include <algorithm>

#include "check/Shown.h"
#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

struct TOneLine {
  std::string Text;
  int Lines = 0;         // of text, joined
  bool Blanked = false;  // a tab or another control character made a space
};

// Works on a copy and makes each carriage return a line break. A CR LF pair thus leaves a blank
// line between two texts, which is dropped below, so it adds neither a second space nor a line to
// the count.
TOneLine MakeOneLine(std::string_view raw) {
  TOneLine one;
  std::string text(raw);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      c = '\n';
    } else if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
      c = ' ';
      one.Blanked = true;
    }
  }
  for (const std::string& line : SplitLines(text)) {
    const std::string_view part = WithoutBlanks(line);
    if (part.empty()) continue;
    if (!one.Text.empty()) one.Text += ' ';
    one.Text += part;
    ++one.Lines;
  }
  return one;
}

std::string LinesWord(int lines) {
  return std::to_string(lines) + " " + Plural(lines, "строку", "строки", "строк");
}

std::string AnswersWord(std::size_t count) {
  return std::to_string(count) + " " +
         Plural(static_cast<long>(count), "ответ", "ответа", "ответов");
}

std::string RightOnesWord(std::size_t count) {
  static const char* const kWords[] = {"два", "три", "четыре"};
  // The words begin at two, hence the shift: a count of 3 takes the word at index 1. Other counts
  // are written in digits.
  return count >= 2 && count <= 4 ? kWords[count - 2] : std::to_string(count);
}

// "ответ d пуст", "ответы c и d пусты".
std::string EmptyAnswersPhrase(const std::vector<int>& empty) {
  if (empty.size() == 1) return "ответ " + AnswerLetter(empty[0]) + " пуст";
  std::string phrase = "ответы ";
  for (std::size_t i = 0; i < empty.size(); ++i) {
    // The last letter is joined by "и" and those before it by commas, so three letters need both.
    if (i > 0) phrase += i + 1 == empty.size() ? " и " : ", ";
    phrase += AnswerLetter(empty[i]);
  }
  return phrase + " пусты";
}

}  // namespace

std::string OnOneLine(std::string_view text) {
  return MakeOneLine(text).Text;
}

// Runs in a fixed order: clean the texts, tidy the right answers, look for reasons to leave the
// question out, and only then fill the game's question. Cleaning comes first so that a question
// left out also has clean texts, which KeepAnswers copies when the author chooses later.
void FinishQuestion(TImportedQuestion& question, const std::string& place) {
  bool blanked = false;
  const auto clean = [&](std::string& text, const std::string& name) {
    TOneLine one = MakeOneLine(text);
    if (one.Lines > 1) {
      question.Notes.push_back(place + ": " + name + " в " + LinesWord(one.Lines) +
                               " соединён в одну");
    }
    blanked = blanked || one.Blanked;
    text = std::move(one.Text);
  };
  clean(question.Text, "текст вопроса");
  for (std::size_t i = 0; i < question.Answers.size(); ++i) {
    clean(question.Answers[i], "ответ " + AnswerLetter(static_cast<int>(i)));
  }
  if (blanked) question.Notes.push_back(place + ": знак табуляции заменён пробелом");

  const std::size_t count = question.Answers.size();
  std::vector<int>& right = question.RightOnes;
  std::sort(right.begin(), right.end());
  // unique drops only equal neighbours, so the sort must come before it. With four answers, {2, 0,
  // 2, 7} becomes {0, 2}.
  right.erase(std::unique(right.begin(), right.end()), right.end());
  right.erase(std::remove_if(right.begin(), right.end(),
                             [&](int i) { return i < 0 || i >= static_cast<int>(count); }),
              right.end());
  if (!question.LeftOut.empty()) return;

  std::vector<std::string> reasons;
  // Fewer than four answers is no reason to leave a question out as long as there is one: the rest
  // are filled with empty ones below. All the reasons that hold are joined into one text.
  if (count == 0) reasons.push_back("ответов нет");
  if (count > 4) reasons.push_back(AnswersWord(count) + ", в игре их 4");
  if (count > 0 && right.empty()) reasons.push_back("верный ответ не отмечен");
  if (right.size() > 1) reasons.push_back("верных ответов " + RightOnesWord(right.size()));
  if (!reasons.empty()) {
    question.LeftOut = place + ": " + reasons[0];
    for (std::size_t i = 1; i < reasons.size(); ++i) question.LeftOut += ", " + reasons[i];
    return;
  }

  if (question.Text.empty()) question.Notes.push_back(place + ": текст вопроса пуст");
  std::vector<int> empty;
  for (int i = 0; i < 4; ++i) {
    // Answers that are not there count as empty: with two filled answers given, the list is {2,
    // 3}.
    if (i >= static_cast<int>(count) || question.Answers[static_cast<std::size_t>(i)].empty()) {
      empty.push_back(i);
    }
  }
  if (count < 4) {
    question.Notes.push_back(place + ": ответов " + std::to_string(count) + ", в игре их 4; " +
                             EmptyAnswersPhrase(empty));
  } else if (!empty.empty()) {
    question.Notes.push_back(place + ": " + EmptyAnswersPhrase(empty));
  }
  question.Question.Text = question.Text;
  for (std::size_t i = 0; i < 4; ++i) {
    question.Question.Answers[i] = i < count ? question.Answers[i] : std::string();
  }
  // Exactly one right answer is left at this point, as none or several have returned above. It is
  // stored from 1, so index 0 becomes 1.
  question.Question.Right = right[0] + 1;
}

// Finds the answers whose text matches the word, then those it names by number or letter. The
// second reading wins when it gives something within `most`; otherwise the text matches are
// returned, which may be none or several.
std::vector<int> RightAnswersNamed(TImportedQuestion& question, std::string_view word, int most,
                                   const std::string& place) {
  std::vector<std::string>& answers = question.Answers;
  const std::string_view text = WithoutBlanks(word);
  std::vector<int> sameText;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string answer = OnOneLine(answers[i]);
    if (!answer.empty() && Reading(answer) == Reading(text))
      sameText.push_back(static_cast<int>(i));
  }
  TAnswerLabel label;
  // A label followed by text names just its own answer, and the text after it is not compared with
  // the answers.
  std::vector<int> named = ReadLabel(text, label) && !label.Rest.empty()
                               ? std::vector<int>{label.Index}
                               : NamedAnswers(text);
  if (named.empty() || *std::max_element(named.begin(), named.end()) >= most) return sameText;
  const int last = *std::max_element(named.begin(), named.end());
  // Grown so that the named index exists, or FinishQuestion would drop it as out of range. With
  // two answers and index 3 named, two empty ones are added and later noted as empty.
  if (static_cast<int>(answers.size()) <= last) answers.resize(static_cast<std::size_t>(last + 1));
  if (named.size() == 1 && !sameText.empty() && sameText[0] != named[0]) {
    question.Notes.push_back(place + ": верный ответ " + QuotedStart(text) +
                             " понят как номер ответа (" + AnswerLetter(named[0]) +
                             "), а не как ответ " + AnswerLetter(sameText[0]) +
                             " с тем же текстом");
  }
  return named;
}

// Makes every check before the first write, so a refused choice leaves the question as it was. A
// keep of {2, 0, -1, -1} with right 1 puts the file's third answer first and marks it right, its
// first answer second, and leaves two empty.
bool KeepAnswers(TImportedQuestion& question, const std::array<int, 4>& keep, int right) {
  const int count = static_cast<int>(question.Answers.size());
  // The range of `right` is tested before it serves as an index, and the place it points to must
  // hold an answer of the file.
  if (right < 1 || right > 4 || keep[static_cast<std::size_t>(right - 1)] < 0) return false;
  for (std::size_t i = 0; i < keep.size(); ++i) {
    if (keep[i] < -1 || keep[i] >= count) return false;
    // Only -1 may repeat, as several places can be left empty. Indexes are compared here, not the
    // texts of the answers.
    if (keep[i] >= 0 && std::count(keep.begin(), keep.end(), keep[i]) > 1) return false;
  }
  question.Question.Text = question.Text;
  for (std::size_t i = 0; i < keep.size(); ++i) {
    question.Question.Answers[i] =
        keep[i] < 0 ? std::string() : question.Answers[static_cast<std::size_t>(keep[i])];
  }
  question.Question.Right = right;
  // The reason is cleared once the question is complete, so that it no longer counts as left out.
  question.LeftOut.clear();
  return true;
}
