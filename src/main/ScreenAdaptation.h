#pragma once
class TForm;

// Fits the main window, laid out for an 800 x 600 screen at 96 pixels per inch, to the screen.
void AdaptToScreen(TForm* form);
