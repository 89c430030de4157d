#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "check/Findings.h"
#include "edit/Import.h"
#include "edit/ImportPlacing.h"

// The questions of a file to take into the folder's sets: another format's, or this game's own
// set's (its questions taken as they are).
TImport QuestionsToTake(std::string_view bytes);

// What an import will do, before anything is replaced: each question of the file, where it goes
// or why it cannot, with what the checker will say of it there. The author may choose the
// destination, and the answers of a question left out. No window: the import window shows it.
class TImportPreview {
 public:
  // `sets` are the folder's sets as the author has them now; `set` the one chosen (from 0).
  TImportPreview(TImport import, const TSetQuestions& sets, int set, const TScreenGauge& gauge);

  const TImport& Import() const { return import_; }
  int Set() const { return set_; }
  TImportWhere Where() const { return where_; }
  void SetDestination(int set, TImportWhere where);

  // Takes a question the file gives with other than four answers or one right one: its four
  // answers from the file's (-1: empty), and which of them is right (1..4). False where the
  // choice is no question of this game (an answer twice, no right one): the question is left
  // out then, until a choice makes it one.
  bool Keep(int question, const std::array<int, 4>& keep, int right);

  // The sets as they will be, and how many questions found room.
  const TPlacing& Placing() const { return placing_; }

  // One line of the list of the file's questions: its mark ("× " left out or with an error,
  // "! " with a warning), number and first words.
  std::string Item(int question) const;
  // Where it goes ("в 2.txt вопросом 4"), or why not.
  std::string Destination(int question) const;
  // What is said of it: what the import did, why it is left out, and the checker's findings of
  // it where it goes, each a line in the checker's words.
  std::vector<std::string> Said(int question) const;
  // The whole import in a sentence or two: how many are taken, where, and what is left out.
  std::string Summary() const;
  // Questions left out and without room.
  int LeftOut() const;

 private:
  void Place();

  TImport import_;
  TSetQuestions sets_;
  const TScreenGauge& gauge_;
  int set_;
  TImportWhere where_ = TImportWhere::AfterLast;
  TPlacing placing_;
  // For each of the file's questions: the set and place it goes to (-1: none), and the findings.
  struct TLanding {
    int Set = -1;
    int Place = -1;
    std::vector<std::string> Findings;
    TSeverity Worst = TSeverity::Note;
    bool Found = false;
  };
  std::vector<TLanding> landings_;
};
