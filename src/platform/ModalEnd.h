#pragma once

// A modal window's loop ends at the next turn of the loop after the window has its answer. Input
// that arrives in between would reach the windows behind it: a second press of "Начать Игру"
// while the first still waits for the chooser, or a click on another answer while the first one's
// Yes is still on its way. Such input is dropped until the modal loop has returned, as if the
// loop had ended at once.
void HoldInputUntilModalLoopEnds();
// Called when the modal loop has returned.
void ReleaseInputAfterModalLoop();
// Whether input is held now; for the back ends whose message loop is the program's own.
bool InputHeld();
