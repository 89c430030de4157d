#pragma once

class TForm;

// What the message loop asks before it hands the player's input on (see InputBlock.h): whether
// a block lives on the window.
bool InputBlockedOn(const TForm* form);
