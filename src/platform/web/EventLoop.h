#pragma once
#include <functional>
#include <string>

class TForm;

// The game's message loop in the page. The page queues what the player does; the loop takes it
// in its own turn, so that a press that opens a modal window runs that window's loop inside its
// handler, as on the desktop. Between turns the page runs: it paints and queues input.

// Handles what waits in the queue and the calls posted so far, then returns.
void DispatchPendingEvents();
// Has the loop make the call in a turn of its own, after the events waiting now.
void PostCall(std::function<void()> call);
// Handles events and the threads' turns, giving the page its turns, until `done` is set.
void RunLoopUntil(const bool& done);

// A command of the page's own, not of a control (a button the page puts in a window's title bar,
// files the player gave the page), is run by this handler in the loop's turn, with the window
// that takes input and the command's name, as a press on that window would be.
void OnPageCommand(std::function<void(TForm& window, const std::string& command)> handler);

// Milliseconds until a thread wants its next turn; a long time when none does.
int MillisecondsToNextThreadTurn();
