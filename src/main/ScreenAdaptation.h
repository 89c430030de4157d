#pragma once
class TForm;

// Fits the main window, laid out for an 800 x 600 screen at 96 pixels per inch, to the free area
// of the screen (the screen less the desktop's panels).
void AdaptToScreen(TForm* form);

// Keeps the adapted layout within the window's client area as it is shown: smaller where the
// area is smaller than the layout, centred where it is larger (but never away from the place it
// was designed for on the side the screen's free area fills). Called whenever the area changes.
void FitToClientArea(TForm* form);
