/*
 * Checks two text helpers, for error boxes and for the program title, against tables of inputs and
 * expected results.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace {

// The last character decides: '?' and ':' sort after '.', so they gain a full stop, while '!' and
// ')' sort before it and stay. The Cyrillic case ends in a UTF-8 byte above 127, which must count
// as greater than '.', not as a negative char.
TEST(Platform, ErrorBoxAddsAFullStopAfterACharacterThatSortsAfterIt) {
  const std::pair<const char*, const char*> cases[] = {{"File not found", "File not found."},
                                                       {"I/O error 9", "I/O error 9."},
                                                       {"Готово", "Готово."},
                                                       {"Done.", "Done."},
                                                       {"Why?", "Why?."},
                                                       {"Done!", "Done!"},
                                                       {"(1)", "(1)"},
                                                       {"Key:", "Key:."},
                                                       {"", ""}};
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown);
}

// The folder goes first, then everything from the name's first dot, so "./my.game.bin" gives "My".
TEST(Platform, TitleComesFromTheProgramFileName) {
  const std::pair<const char*, const char*> cases[] = {{"/usr/games/sotnelov", "Sotnelov"},
                                                       {"SOTNELOV.EXE", "Sotnelov"},
                                                       {"./my.game.bin", "My"},
                                                       {"", ""}};
  for (const auto& [path, title] : cases) EXPECT_EQ(TitleFromProgramPath(path), title);
}

}  // namespace
