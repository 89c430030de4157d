#pragma once
#include <string>
#include <string_view>

#include "core/SetFile.h"

// Small pieces of the checker's findings: how lines of a set file are judged and quoted.

// «text», its invisible and look-alike characters named.
std::string Quoted(std::string_view utf8);
// «text» cut to its start where it is long.
std::string QuotedStart(std::string_view utf8);
// A line of the file as the game reads its bytes (UTF-8 or Windows-1251), quoted and, where
// long, shortened to its start.
std::string QuotedLine(const TSetTrace& trace, std::string_view bytes);
// The bytes as text in the set's encoding.
std::string AsText(const TSetTrace& trace, std::string_view bytes);

std::string Trimmed(std::string_view text);
// Nothing but blanks and control characters.
bool IsBlankText(std::string_view text);
// A line that holds a whole number and nothing else, such as a right-answer line.
bool IsNumberLine(std::string_view text);
// A line that ends with a question mark.
bool IsQuestionLine(std::string_view text);

// "вопрос 3" or "вопросы 3–15".
std::string Questions(int first, int last);
// The word for a count: Plural(5, "пиксель", "пикселя", "пикселей") is "пикселей".
const char* Plural(long count, const char* one, const char* few, const char* many);

extern const char* const kAnswerLetters;  // "abcd", as the game labels the answers
