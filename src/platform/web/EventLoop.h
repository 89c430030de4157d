#pragma once

// The game's message loop in the page. The page queues what the player does; the loop takes it
// in its own turn, so that a press that opens a modal window runs that window's loop inside its
// handler, as on the desktop. Between turns the page runs: it paints and queues input.

// Handles what waits in the queue, then returns.
void DispatchPendingEvents();
// Handles events and the threads' turns, giving the page its turns, until `done` is set.
void RunLoopUntil(const bool& done);

// Milliseconds until a thread wants its next turn; a long time when none does.
int MillisecondsToNextThreadTurn();
