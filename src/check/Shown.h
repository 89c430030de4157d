#pragma once
#include <string>
#include <string_view>

// Texts from a set as a finding quotes them. Characters an author cannot see (a non-breaking or
// zero-width space, a tab) are named in ⟨⟩, and so is a Latin letter inside a Russian word, so
// that the author knows what to remove.
std::string Visible(std::string_view utf8);

// A file's name or path, or a word of the command line, as the checker prints it: the characters
// Visible names are named the same way, so that no name can turn a line around (U+202E), hide in
// it or begin a line of its own. Its letters stay as they are.
std::string ShownName(std::string_view utf8);

// The first word that mixes Cyrillic and Latin letters, as Visible shows it; empty when none.
std::string MixedWord(std::string_view utf8);

// What a text reads as: the shown text (access-key "&"s resolved) with blanks collapsed, small
// letters for capitals, е for ё and Cyrillic letters for their Latin look-alikes, so that
// answers a player cannot tell apart compare equal.
std::string Reading(std::string_view utf8);

// The text without the brackets, dashes and other marks around it: "(Москва)" is "Москва".
std::string WithoutMarks(std::string_view utf8);

// "U+1F40B"
std::string CodeOf(char32_t character);

// Decodes UTF-8, with U+FFFD for a byte that is no part of a character.
std::u32string CodePoints(std::string_view utf8);
