/*
 * Loads a set file into a question store in two stages. The bytes pass through the UTF-16 decoder
 * and the line reader into raw records, and the encoding is judged over all of them at once. Only
 * then are the texts converted and stored, so a failure while reading or closing the file leaves
 * the store as it was, while a bad number is reported after the records before it are in. The
 * trace, when given, is filled during the first stage.
 */
#include "core/SetFile.h"

#include <algorithm>
#include <cstdint>

#include "core/InOutError.h"
#include "core/PathCase.h"
#include "core/SetBytes.h"
#include "core/TextEncoding.h"
#include "core/Utf16Source.h"

namespace {

constexpr std::size_t kMaxNumberWord = 32;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One record as its bytes stand in the file, before the encoding is known.
struct TRawRecord {
  std::string Question;
  TRightAnswerText Number{true, 0};
  bool Complete = false;  // false for a record whose number is no whole number
  std::array<std::string, 4> Answers;
};

// A file that ends inside a record still completes it: nothing here checks for the end between the
// lines, and a missing number counts as 0. Only a word that is no whole number leaves Complete
// false.
std::vector<TRawRecord> ReadRawRecords(TSetReader& reader, TSetTrace* trace) {
  std::vector<TRawRecord> records;
  TRecordTrace untraced;
  while (records.size() < QuestionCount && !reader.AtEnd()) {
    TRawRecord& raw = records.emplace_back();
    // The trace gets its entry together with the raw record, so index i means the same record in
    // both lists; TextsAreUtf8 relies on that.
    TRecordTrace& record = trace ? trace->Records.emplace_back() : untraced;
    record.QuestionLine = reader.Line();
    raw.Question = reader.ReadLine();
    std::string lineStart;
    const std::string word = reader.ReadWord(kMaxNumberWord, trace ? &lineStart : nullptr);
    // No word before the end of the file reads as 0 without an error.
    raw.Number = word.empty() ? TRightAnswerText{true, 0} : ParseRightAnswer(word);
    record.Number = raw.Number;
    if (trace && !word.empty()) {
      // Asked after the word is read, because ReadWord may pass line breaks before it finds one.
      record.NumberLine = reader.Line();
      record.NumberWord = word;
    }
    // Needed without a trace too: it moves past the number's line, or answer a would be read from
    // what follows the number.
    const std::string lineRest = reader.ReadLine();
    if (trace && !word.empty()) record.NumberLineText = lineStart + word + lineRest;
    // The unfinished record stays in the list, so that StoreSet can store its question and number
    // before it throws.
    if (!raw.Number.IsWholeNumber) return records;
    for (std::size_t answer = 0; answer < 4; ++answer) {
      record.AnswerLines[answer] = reader.Line();
      raw.Answers[answer] = reader.ReadLine();
    }
    raw.Complete = true;
  }
  return records;
}

// Whether the texts that will be shown are UTF-8. In a trace, notes where a file that began as
// UTF-8 stops being it.
bool TextsAreUtf8(const std::vector<TRawRecord>& records, TSetTrace* trace) {
  bool utf8SoFar = false;  // a multibyte UTF-8 character met before any bad byte
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TRawRecord& raw = records[i];
    const std::string* texts[] = {&raw.Question, &raw.Answers[0], &raw.Answers[1], &raw.Answers[2],
                                  &raw.Answers[3]};
    // The answers of an incomplete record were never read, so only its question counts.
    const int count = raw.Complete ? 5 : 1;
    for (int t = 0; t < count; ++t) {
      const std::string& text = *texts[t];
      if (!IsValidUtf8(text)) {
        // Noted only when an earlier text held a multibyte character. Plain ASCII lines before the
        // first bad byte do not make a file one that began as UTF-8.
        if (trace && utf8SoFar) {
          const TRecordTrace& record = trace->Records[i];
          trace->Utf8BrokenLine = t == 0 ? record.QuestionLine : record.AnswerLines[t - 1];
        }
        return false;
      }
      utf8SoFar =
          utf8SoFar || std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    }
  }
  return true;
}

}  // namespace

TRightAnswerText ParseRightAnswer(std::string_view word) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
  bool hex = false;
  if (i < word.size() && (word[i] == '$' || word[i] == 'x' || word[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < word.size() && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // The sign moves the decimal limit by one: "-2147483648" is whole, "2147483648" is not.
  // Hexadecimal digits may fill all 32 bits with either sign.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  std::uint64_t value = 0;
  std::uint32_t wrapped = 0;  // the digits' value modulo 2^32, for the low 8 bits of a bad word
  bool overflow = false;
  const std::size_t firstDigit = i;
  for (; i < word.size(); ++i) {
    const int digit =
        hex ? HexDigit(word[i]) : (word[i] >= '0' && word[i] <= '9' ? word[i] - '0' : -1);
    if (digit < 0) break;
    const unsigned base = hex ? 16 : 10;
    wrapped = wrapped * base + static_cast<unsigned>(digit);
    // The value stops growing once past the limit, so it cannot overflow 64 bits, while the
    // wrapped sum runs on: "4294967298" is no whole number and gives low bits 2.
    if (!overflow) {
      value = value * base + static_cast<unsigned>(digit);
      overflow = value > limit;
    }
  }
  // At least one digit and nothing after the digits: "-" fails with 0, "12a" fails with 12.
  const bool whole = i > firstDigit && i == word.size() && !overflow;
  if (!whole) return {false, static_cast<std::uint8_t>(wrapped)};
  const auto magnitude = static_cast<std::uint32_t>(value);
  // Only the low 8 bits are kept, so "258" gives 2 and "-1" gives 255, both as whole numbers.
  return {true, static_cast<std::uint8_t>(negative ? 0u - magnitude : magnitude)};
}

namespace {

// A set as read from its file, before it goes into the store.
struct TReadSet {
  std::vector<TRawRecord> Records;
  bool Utf8 = true;
};

TReadSet ReadSet(TByteSource& source, TSetTrace* trace) {
  if (trace) *trace = TSetTrace();
  TUtf16Source decoded(source);
  TSetReader reader(decoded, trace);
  TReadSet set{ReadRawRecords(reader, trace)};
  // The byte order is known only after the first read, so it is asked for after the records are
  // in.
  if (trace) trace->Utf16 = decoded.Order();
  if (trace) {
    if (set.Records.size() == QuestionCount && set.Records.back().Complete) {
      trace->StopLine = reader.Line();
      // This reads on past the last record, so StopLine must be taken first. Without a trace that
      // reading is not done.
      trace->TextLeftUnread = !reader.OnlyBlanksLeft();
    } else {
      trace->StopLine = reader.AtEnd() ? reader.LastLineRead() : reader.Line();
    }
  }
  set.Utf8 = TextsAreUtf8(set.Records, trace);
  // The mark is itself valid UTF-8, so it may stay until the check is over. In a set taken as
  // Windows-1251 the same three bytes are text and are kept.
  if (!set.Records.empty() && set.Utf8 && set.Records[0].Question.rfind("\xEF\xBB\xBF", 0) == 0) {
    set.Records[0].Question.erase(0, 3);
    if (trace) trace->ByteOrderMark = true;
  }
  if (trace) trace->Utf8 = set.Utf8;
  return set;
}

// Slot 1 upwards; a record whose number is no whole number stores its question and number, then
// fails.
void StoreSet(TQuestionStore& store, TReadSet& set) {
  // Moves a UTF-8 text out of the set, so each text can be taken only once.
  auto text = [&set](std::string& raw) { return set.Utf8 ? std::move(raw) : Cp1251ToUtf8(raw); };
  for (std::size_t r = 0; r < set.Records.size(); ++r) {
    TRawRecord& raw = set.Records[r];
    const std::size_t i = r + 1;
    store.Questions[i] = text(raw.Question);
    store.RightAnswers[i] = raw.Number.LowBits;
    if (!raw.Complete) throw EInOutError(ioInvalidNumber);
    for (int answer = 1; answer <= 4; ++answer) {
      store.Answers(answer)[i] = text(raw.Answers[static_cast<std::size_t>(answer - 1)]);
    }
  }
}

}  // namespace

void ReadQuestionSet(TQuestionStore& store, TByteSource& source, TSetTrace* trace) {
  TReadSet set = ReadSet(source, trace);
  StoreSet(store, set);
}

void ReadQuestionSet(TQuestionStore& store, std::string_view fileBytes, TSetTrace* trace) {
  TMemorySource source(fileBytes);
  ReadQuestionSet(store, source, trace);
}

std::string SetFileName(std::uint8_t n) {
  return std::to_string(n) + ".txt";
}

void LoadQuestionSet(TQuestionStore& store, std::uint8_t n, const std::string& folder) {
  LoadQuestionSetFile(store, ResolvePathIgnoringCase(folder + "/" + SetFileName(n)));
}

void LoadQuestionSetFile(TQuestionStore& store, const std::string& path, TSetTrace* trace) {
  TFileSource file(path);
  TReadSet set = ReadSet(file, trace);
  // Closing comes before storing, so that a failed close also leaves the store unchanged.
  file.Close();
  StoreSet(store, set);
}
