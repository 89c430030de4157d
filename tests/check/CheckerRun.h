#pragma once
// The checker as an author runs it: sets in a scratch folder, its printed lines and its exit
// status.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

struct TRun {
  std::vector<std::string> Lines;
  int Status;
};

class Checker : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }

  void Write(const std::string& name, const std::string& bytes) { scratch_.Write(name, bytes); }

  // Runs the checker in the scratch folder; `streams` adds a redirection such as "2>&1".
  TRun Run(const std::string& arguments, const std::string& streams = "2>/dev/null",
           const std::string& environment = "") {
    const std::string command = "cd '" + folder_ + "' && " + environment +
                                " '" SOTNELOV_CHECK "' " + arguments + " " + streams;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, got);
    const int status = pclose(pipe);
    TRun run{{}, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) run.Lines.push_back(line);
    return run;
  }

  TTempFolder scratch_{"check"};
  const std::string& folder_ = scratch_.Path();
};

// Records the checker finds nothing wrong with, numbered from `first`.
inline std::string GoodRecords(int first, int last) {
  std::string records;
  for (int i = first; i <= last; ++i) {
    records += "Question " + std::to_string(i) + "?\n1\nOne\nTwo\nThree\nFour\n";
  }
  return records;
}

// UTF-8 text in another encoding ("KOI8-R", "CP866", "WINDOWS-1251", "UTF-16"), as an author's
// editor saves it; or text in the encoding `from` in that one.
inline std::string Recode(const char* encoding, const std::string& text,
                          const char* encodedIn = "UTF-8") {
  iconv_t convert = iconv_open((std::string(encoding) + "//TRANSLIT").c_str(), encodedIn);
  std::string in = text, out(text.size() * 4 + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size(), room = out.size();
  iconv(convert, &from, &left, &to, &room);
  iconv_close(convert);
  out.resize(out.size() - room);
  return out;
}

// A first record with the fault, then fourteen good ones.
inline std::string FirstOfFifteen(const std::string& record) {
  return record + GoodRecords(2, 15);
}

// The notes every UTF-8 fixture with LF line ends begins with.
inline const std::string kUtf8 = "set.txt:1: note: кодировка UTF-8";
inline const std::string kLf = "set.txt:1: note: концы строк LF";

// How every bad-number error ends: what a first game shows and what the chooser then does.
inline const std::string kAfterBadNumber =
    "; если этот набор выбран в игре первым, они будут пустыми, и любой ответ на них проиграет; "
    "окно выбора набора останется открытым: другой набор заменит эти вопросы своими, а Esc "
    "начнёт игру с ними";

struct TFixture {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Lines;
  int Status;
};

inline std::ostream& operator<<(std::ostream& out, const TFixture& fixture) {
  return out << fixture.Name;
}

class Findings : public Checker, public testing::WithParamInterface<TFixture> {};
