#pragma once

// The part of the checker's screen that the game's layout takes (its page): on a screen of
// another shape the game centres the page between margins, which the pictures leave out.
struct TPageSize {
  int Width, Height;
};
TPageSize LayoutPage();

// Makes Form1, the game's main window, as it fills the checker's screen when maximised, with
// its clock stopped: the pictures show a game just begun at their question.
void MakeGameWindow();
