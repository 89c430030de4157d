#pragma once
#include <string>
#include <vector>

#include "edit/SetDocument.h"

// A character that Windows-1251 has no byte for, and where it stands.
struct TMissingCharacter {
  int Question;  // from 0
  TField Field;
  char32_t Character;
};

struct TWrittenSet {
  // Windows-1251 with CR LF line ends; UTF-8 (no byte-order mark) with CR LF where some
  // character has no Windows-1251 byte.
  std::string Bytes;
  bool Utf8 = false;
  // The first such character of each text that has one, in the order of the file.
  std::vector<TMissingCharacter> Missing;
};

// The set file of the questions, six lines each, as the game reads them.
TWrittenSet WriteSet(const TQuestions& questions);

// "ответ b вопроса 3", "вопрос 3": where a text stands, as an author is told.
std::string PlaceName(int question, TField field);
