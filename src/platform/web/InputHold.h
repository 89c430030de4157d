#pragma once

class TForm;

// What the message loop asks before it hands the player's input on (see ModalEnd.h and
// InputBlock.h): whether a modal window has its answer and its loop has yet to return, and
// whether a block lives on the window.
bool InputHeldAfterModalAnswer();
bool InputBlockedOn(const TForm* form);
